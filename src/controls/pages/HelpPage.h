#pragma once

#include "core/model/VTHelpPage.h"
#include "core/ui/VTUI.h"
#include "kelp/display/KelpBitmap.h"
#include "platform/display/TextField.h"

namespace vt {

/// Draws the VTHelpPage that is its data: a title, a picture and a text in one of four arrangements.
class HelpPage : public VTUI {
public:
    /// Always the same, whatever the page draws.
    double width() const override;
    double height() const override;

protected:
    void buildInterface() override;
    void updateProperties() override;

private:
    void arrange(std::string_view layout);
    void styleBody(double size, double width, TextAlign align);

    std::shared_ptr<TextField> _titleLabel;
    std::shared_ptr<TextField> _bodyLabel;
    std::shared_ptr<KelpBitmap> _image;
};

} // namespace vt
