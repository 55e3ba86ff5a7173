// Shows the test scene.

#include "browser/scene/TestScene.h"
#include "hosts/RunHost.h"
#include "platform/display/Stage.h"

int main()
{
    // The scene itself reports the first screen, once its faces are in.
    return vt::runHost([] { vt::Stage::instance().makeRoot<vt::test::TestScene>(); });
}
