#pragma once

#include "platform/scene/TextureAtlas.h"
#include "platform/tween/TweenScope.h"

#include <map>

namespace vt {

struct Spritesheet;

/// The store of the game's texture atlases: the core ones for as long as the module lives, and the sheets of the
/// loaded stage's characters. It builds one atlas a frame and reports its progress to the host. A build that fails
/// sends "GameFailed" and never calls back.
class GameAssets {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view HEROINE_SHEET = "OrlaSpritesheet";

    static GameAssets& instance();

    /// The sheet's entry in the index. Throws DataError when it has none, or a page lacks its description.
    static const Spritesheet& describedSheet(std::string_view name);

    /// Builds the core atlases, the first at once.
    void initialize(bool isRetina, const Callback& callback);

    /// Drops the sheets that are not listed and builds those that are missing.
    void initializeLevelTextures(std::vector<std::string> sheets, Callback callback);

    /// Ends the stage's build, if one is under way, and begins the wait for "MazeReady" anew.
    void abandonLevel();

    /// "MazeReady" goes out when both the background and the stage's sheets are in place.
    void markMazeReady();

    /// Ends any build and frees every atlas.
    void release();

    /// These throw DataError for what has not been built or loaded.
    std::shared_ptr<const TextureAtlas> getSpritesheet(std::string_view name) const;
    std::shared_ptr<Bitmap> getBitmapData(const std::string& name) const;
    const TextureAtlas& textureAtlasHud() const { return *getSpritesheet(HUD_ATLAS); }
    const TextureAtlas& textureAtlasProps() const { return *getSpritesheet(PROPS_ATLAS); }
    const TextureAtlas& textureAtlasPickups() const { return *getSpritesheet(PICKUPS_ATLAS); }

    /// The stage sheets that are built, oldest first.
    const std::vector<std::string>& convertedTextures() const { return _convertedTextures; }

private:
    static constexpr std::string_view HUD_ATLAS = "hud";
    static constexpr std::string_view PROPS_ATLAS = "props";
    static constexpr std::string_view PICKUPS_ATLAS = "pickups";

    void buildCoreAtlas(std::size_t position, const Callback& callback);
    void buildLevelSheet(std::size_t position, const Callback& callback);
    void completeLevelTextures(const Callback& callback);
    void convertTexture(std::string_view name);
    void releaseUnneededTextures();
    void announceMazeIfReady() const;

    bool _isRetina = false;
    bool _isMazeReady = false;
    bool _areLevelTexturesReady = false;
    std::map<std::string, std::shared_ptr<const TextureAtlas>, std::less<>> _atlases;
    std::vector<std::string> _convertedTextures;
    std::vector<std::string> _queue;
    TweenScope _coreSteps;
    TweenScope _levelSteps;
};

} // namespace vt
