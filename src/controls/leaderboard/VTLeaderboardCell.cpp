/*
 * Fills one leaderboard row from its entry. Every update first wipes the background and the
 * labels, so a cell that gets another entry, or none, keeps nothing of the last one. The rank and
 * time are written before the name, because the name may use only the width that the time leaves
 * free.
 */
#include "controls/leaderboard/VTLeaderboardCell.h"

#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "controls/style/TimeText.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt {

namespace {

constexpr Rect ROW_FILL{2, 0, 406, 44};
constexpr double ROW_CORNER_RADIUS = 5;

constexpr double ROW_NAME_SIZE = 28;
constexpr double ROW_DETAIL_SIZE = 22;
constexpr Point ROW_NAME{50, 3};
constexpr double ROW_DETAIL_Y = 8;
constexpr double RANK_X = 6;
constexpr double RANK_WIDTH = 44;
constexpr double TIME_X = 298;
constexpr double TIME_WIDTH = 100;
constexpr double NAME_TO_TIME_GAP = 8;

/// More than any row can show.
constexpr std::size_t MAX_NAME_LENGTH = 48;

/// The first word and the initial of the second, on one line.
std::u32string shortName(std::string name)
{
    // The byte is taken as unsigned so that the bytes of non-ASCII letters, 0x80 and up, don't
    // count as negative and turn into spaces.
    std::replace_if(
        name.begin(), name.end(), [](unsigned char byte) { return byte < ' '; }, ' ');
    std::vector<std::string> words = split(name, ' ');
    // Doubled or leading spaces leave empty words. Without them words[1] has a first letter to
    // take: "Anna  Maria Smith" becomes "Anna M.".
    std::erase(words, "");

    std::u32string shown = words.empty() ? U"" : decodeUtf8(words[0]);
    if (words.size() > 1)
        shown += {U' ', decodeUtf8(words[1]).front(), U'.'};
    return shown.substr(0, MAX_NAME_LENGTH);
}

// Drops one code point at a time, never half a UTF-8 sequence, until the text with its ellipsis
// fits. Trimming keeps a space from standing before the ellipsis: "Anna M." shrinks to "Anna M…"
// and then "Anna…". If nothing fits, the loop ends with the ellipsis alone.
void setTextCutToFit(TextField& label, std::u32string text, double width)
{
    label.setText(encodeUtf8(text));
    while (!text.empty() && label.width() > width) {
        text.pop_back();
        label.setText(std::string(trim(encodeUtf8(text))) + "…");
    }
}

} // namespace

void VTLeaderboardCell::buildInterface()
{
    VTUI::buildInterface();
    setPointerEnabled(false);
    setPointerChildren(false);

    _rankLabel = addChild(Labels::column("", ROW_DETAIL_SIZE, Palette::BROWN, RANK_WIDTH));
    _nameLabel = addChild(Labels::line("", ROW_NAME_SIZE, Palette::DARK_BROWN));
    _youLabel = addChild(Labels::line("", ROW_DETAIL_SIZE, Palette::BROWN));
    _timeLabel = addChild(Labels::column("", ROW_DETAIL_SIZE, Palette::BROWN, TIME_WIDTH, TextAlign::Right));
    Layout::place(*_rankLabel, RANK_X, ROW_DETAIL_Y);
    Layout::place(*_nameLabel, ROW_NAME.x, ROW_NAME.y);
    Layout::place(*_youLabel, ROW_NAME.x, ROW_DETAIL_Y);
    Layout::place(*_timeLabel, TIME_X, ROW_DETAIL_Y);
}

void VTLeaderboardCell::updateProperties()
{
    graphics().clear();
    for (const auto& label : {_rankLabel, _nameLabel, _youLabel, _timeLabel})
        label->setText("");
    if (const auto* entry = dataAs<VTLeaderboardEntry>())
        showEntry(*entry);
}

void VTLeaderboardCell::showEntry(const VTLeaderboardEntry& entry)
{
    // Odd ranks get a beige band and even ones stay bare, but the player's own row is olive at any
    // rank.
    if (entry.isMe || entry.rank % 2 != 0) {
        graphics().drawRoundRect(Layout::scaledRect(ROW_FILL), ROW_CORNER_RADIUS * appScale(),
                                 Fill::solid(entry.isMe ? Palette::OLIVE : Palette::BEIGE));
    }
    _rankLabel->setText(std::to_string(entry.rank) + ".");
    Labels::shrinkToFit(*_rankLabel, ROW_DETAIL_SIZE, RANK_WIDTH);
    _timeLabel->setText(timeText(entry.score));
    showName(entry);
}

void VTLeaderboardCell::showName(const VTLeaderboardEntry& entry)
{
    if (entry.isMe)
        _youLabel->setText(" " + Labels::copy("Leaderboard", "You"));

    // The time is right-aligned, so its free space lies to the left of its text and a short time
    // leaves more room for the name. At scale 1, text that starts 40 into the column begins at
    // 338, which leaves 338 - 8 - 50 = 280, less the width of the "You" label. Both labels must
    // have their text by now.
    const double timeLeft = _timeLabel->x() + _timeLabel->textBounds().x;
    const double room = timeLeft - scaled(NAME_TO_TIME_GAP) - _youLabel->textWidth() - _nameLabel->x();
    setTextCutToFit(*_nameLabel, shortName(entry.name), room);
    _youLabel->setX(_nameLabel->x() + _nameLabel->textWidth());
}

} // namespace vt
