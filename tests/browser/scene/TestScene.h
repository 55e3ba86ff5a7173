#pragma once

#include "platform/scene/Scene.h"

namespace vt::test {

/// One still picture with every kind of drawing in it, for comparing the renderer's output between systems. It fetches
/// the two faces, builds itself, and then tells the host that its first screen is shown.
class TestScene : public Sprite {
protected:
    void construct() override;

private:
    void build();
    void buildScene();
    void addShapes();
    void addTexts();
    void addShadowsAndClips();

    int _missingFaces = 0;
    std::shared_ptr<Scene> _scene;
};

} // namespace vt::test
