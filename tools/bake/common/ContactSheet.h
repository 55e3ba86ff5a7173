#pragma once

#include "bake/common/Canvas.h"
#include "bake/common/Task.h"

namespace vt::bake {

/// A page of the gallery: labelled pictures in rows, for people to look over.
class ContactSheet {
public:
    explicit ContactSheet(int width = 1600);

    /// Starts a new row under a title.
    void addHeading(const std::string& title);

    /// The picture goes beside the last one, or starts a row where it does not fit.
    void add(const std::string& label, Canvas picture);

    /// Writes NAME.png into the gallery.
    void write(Task& task, const std::string& name) const;

private:
    struct Cell {
        std::string label;
        Canvas picture;
        double x;
    };
    struct Row {
        std::string title;
        std::vector<Cell> cells;
        double width = 0;
        double pictureHeight = 0;

        double height() const;
        void draw(Canvas& page, double top) const;
    };

    int _width;
    std::vector<Row> _rows;
    Canvas _ruler{1, 1};
};

} // namespace vt::bake
