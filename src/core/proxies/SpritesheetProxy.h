#pragma once

#include "core/model/SpritesheetModel.h"
#include "core/proxies/VTProxy.h"

namespace vt {

/// The characters' sprite sheets by class name. It is registered once their index has arrived, and their descriptions
/// follow.
class SpritesheetProxy : public VTProxy {
public:
    static constexpr std::string_view PROXY_NAME = "SpritesheetProxy";

    using Spritesheets = std::vector<std::shared_ptr<Spritesheet>>;

    explicit SpritesheetProxy(Spritesheets spritesheets);

    /// The first of that class name, or none.
    const Spritesheet* getSpritesheet(std::string_view className) const;
    const Spritesheets& getSpritesheets() const { return _model->spritesheets; }

    /// Whether every description has loaded or failed.
    bool isDataReady() const { return _model->dataIsReady; }
    void dataReady();

private:
    std::shared_ptr<SpritesheetModel> _model = make<SpritesheetModel>();
};

} // namespace vt
