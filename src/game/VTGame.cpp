/*
 * Brings the game module up in two steps and takes it down again. The first step registers the
 * mediator and adds the text layer; the second builds the GPU scene around its root, but only if
 * the mediator exists, so a standalone object initialized without a stage gets neither.
 */
#include "game/VTGame.h"

#include "core/VTWebPage.h"
#include "game/VTNativeGameMediator.h"
#include "game/VTSceneGame.h"
#include "game/hud/TextLayer.h"
#include "platform/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/host/IWindow.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/Scene.h"

namespace vt {

namespace {

constexpr int REDUCED_FRAME_RATE = 30;

bool isRenderedInSoftware()
{
    const IRenderer* renderer = Runtime::current().host().window().renderer();
    return renderer && contains(toLower(renderer->driverDescription()), "software");
}

} // namespace

VTGame::VTGame(bool standalone)
    : _isStandalone(standalone)
{
}

void VTGame::initialize()
{
    // A hosted module sets itself up here in any case, while a standalone one does so only if it
    // already has a stage.
    if (!_isStandalone || stage()) {
        _mediator = make<VTNativeGameMediator>(*this);
        if (!VTApplication::sharedApplication())
            addChild(make<VTWebPage>())->setAutoAlpha(0);
        _textLayer = addChild(make<TextLayer>());
    }
    VTView::initialize();
}

void VTGame::initializeStage()
{
    VTView::initializeStage();
    if (_mediator)
        initScene();
}

void VTGame::initScene()
{
    if (_isStandalone || isRenderedInSoftware())
        Runtime::current().setFrameRate(REDUCED_FRAME_RATE);
    _scene = make<Scene>();
    _root = make<VTSceneGame>(_isStandalone);
    _scene->addChild(_root);
}

void VTGame::release()
{
    VTView::release();
    if (_root) {
        // The members are emptied before the calls run, so root() gives null during the release
        // and a second release() skips both blocks.
        std::exchange(_root, {})->release();
        std::exchange(_scene, {})->dispose();
    }
    if (_mediator) {
        _textLayer->release();
        std::exchange(_mediator, {})->release();
    }
}

} // namespace vt
