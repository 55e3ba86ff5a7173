#pragma once

namespace vt {

/// The width, or the height, of a nine-sliced component, in whole pixels. It never reads below its minimum, which is
/// the part of the picture that does not stretch unless it has been raised.
class NineSliceAxis {
public:
    int length() const { return _length > _minimum ? _length : _minimum; }
    void setLength(double length);

    int defaultLength() const { return _default; }
    /// Sets the length too.
    void setDefaultLength(double length);

    double scale() const { return _default == 0 ? 1 : static_cast<double>(length()) / _default; }

    int minimum() const { return _minimum; }
    /// Ignored at or below the border.
    void raiseMinimum(double minimum);
    void resetMinimum() { _minimum = _border; }

    void setBorder(double border);

private:
    int _length = 0;
    int _default = 0;
    int _minimum = 0;
    int _border = 0;
};

} // namespace vt
