#pragma once

#include "platform/display/Stage.h"
#include "support/ScreensTest.h"

namespace vt::test {

/// A fixture for one control at a time on an otherwise empty stage. The application must have been started.
class ControlsTest : public ScreensTest {
protected:
    template <class T, class... Arguments>
    T& show(Arguments&&... arguments)
    {
        T& control = *Stage::instance().addChild(make<T>(std::forward<Arguments>(arguments)...));
        tick();
        return control;
    }
};

} // namespace vt::test
