#pragma once

namespace vt {

/// Maps the share of a tween's time that has passed to the share of the way covered; 0 gives 0 and 1 gives 1.
using Easing = double (*)(double);

namespace Ease {

double linear(double time);
double quadIn(double time);
double quadOut(double time);
double quadInOut(double time);
double expoOut(double time);
double expoInOut(double time);
double backIn(double time);
double backOut(double time);
double backInOut(double time);

} // namespace Ease

} // namespace vt
