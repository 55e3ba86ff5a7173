#pragma once

#include "core/ui/VTView.h"

namespace vt {

class Scene;
class TextLayer;
class VTNativeGameMediator;
class VTSceneGame;

/// The game module's entry object. It starts the GPU scene when it joins the stage, and holds the native texts above
/// it. Its host makes it for one visit to the game screen and releases it afterwards; in between, the two meet only
/// through notifications.
class VTGame : public VTView {
public:
    /// Its name in the ClassRegistry, as a VTView that takes the standalone flag.
    static constexpr std::string_view CLASS_NAME = "VTGame";

    /// A standalone module is the stage's root. It makes a hidden application, for the data that start-up loads, and
    /// then plays the first stage.
    explicit VTGame(bool standalone = true);

    void release() override;

    /// None until it has joined the stage, and after its release.
    const VTSceneGame* root() const { return _root.get(); }

protected:
    void initialize() override;
    void initializeStage() override;

private:
    void initScene();

    bool _isStandalone;
    std::shared_ptr<VTNativeGameMediator> _mediator;
    std::shared_ptr<TextLayer> _textLayer;
    std::shared_ptr<Scene> _scene;
    std::shared_ptr<VTSceneGame> _root;
};

} // namespace vt
