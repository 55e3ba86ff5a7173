#pragma once

#include "screens/views/ScreenView.h"

namespace vt {

class KelpBitmap;
class TextField;

/// The base of the screens that are a header with a title above a body. They all look alike, so when one follows
/// another the panels seem to stay and only the content slides; over the game they close and open like a curtain.
class PanelView : public ScreenView {
protected:
    using Nodes = std::initializer_list<Node*>;

    /// Puts both panels at rest. They are transparent until they are filled.
    void buildPanels(const std::string& title);
    void fillPanels();

    /// These add to the body. The paths are hidden at first.
    std::shared_ptr<KelpBitmap> addPaths();
    std::shared_ptr<KelpBitmap> addBroadcaster();

    /// The entry after the title screen: after the delay the body takes the place of that screen's band and rises, and
    /// the header comes up from behind it. Gives the timeline, for the content to follow.
    Timeline riseFromTitleBand(double delay, Node& paths);
    /// Brings a part of the body up from its bottom edge to where it stands.
    TweenBuilder<Node> raiseContent(Timeline& timeline, double time, Node& content, double duration) const;

    void closeCurtain();
    /// Gives the time after which the next screen may enter.
    double openCurtain();

    /// From one stage width to the right, and by as much to the left. The second gives the time as above.
    void slideIn(Nodes content);
    double slideOut(Nodes content);

    std::shared_ptr<Sprite> _header;
    std::shared_ptr<TextField> _titleLabel;
    std::shared_ptr<Sprite> _body;

private:
    double headerHeight() const;
    double bodyHeight() const { return stageHeight() - headerHeight(); }
};

} // namespace vt
