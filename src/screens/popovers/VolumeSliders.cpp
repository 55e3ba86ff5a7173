/*
 * Builds two rows, each a label and a slider, and ties each slider to a pair of AudioMediator
 * methods. Both rows come from addRow, which receives the methods as member pointers, so music and
 * sound differ only in the arguments. The starting volumes are read from the mediator once, while
 * the interface is built.
 */
#include "screens/popovers/VolumeSliders.h"

#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "controls/widgets/Slider.h"
#include "core/assets/CommonImages.h"

namespace vt {

namespace {

constexpr double VOLUME_ROW_PITCH = 44;
constexpr double VOLUME_LABEL_SIZE = 26;
constexpr double VOLUME_LABEL_WIDTH = 120;
constexpr Point VOLUME_SLIDER{140, 10};
constexpr double VOLUME_SLIDER_WIDTH = 256;

} // namespace

VolumeSliders::VolumeSliders(std::shared_ptr<AudioMediator> mediator)
    : _mediator(std::move(mediator))
{
}

void VolumeSliders::buildInterface()
{
    VTUI::buildInterface();
    addRow(0, "Music", _mediator->getMusicVolume(), &AudioMediator::setMusicVolume, &AudioMediator::saveMusicVolume);
    addRow(1, "SFX", _mediator->getSoundVolume(), &AudioMediator::setSoundVolume, &AudioMediator::saveSoundVolume);
}

void VolumeSliders::addRow(int row, std::string_view copyId, double volume, VolumeSetter set, VolumeSetter save)
{
    // Row 1 starts at 44, which puts its slider at 44 + 10 = 54 in the reference layout.
    const double top = VOLUME_ROW_PITCH * row;
    const auto label =
        Labels::column(Labels::copy("Common", copyId), VOLUME_LABEL_SIZE, Palette::BROWN, VOLUME_LABEL_WIDTH);
    Layout::place(*addChild(Labels::embossed(label)), 0, top);

    Slider& slider =
        *addChild(make<Slider>(Art::bitmap(CommonImages::SLIDER_LEFT), Art::bitmap(CommonImages::SLIDER_RIGHT),
                               Art::bitmap(CommonImages::SLIDER_THUMB)));
    Layout::place(slider, VOLUME_SLIDER.x, top + VOLUME_SLIDER.y);
    slider.setWidth(scaled(VOLUME_SLIDER_WIDTH));
    // The stored volume goes in before the listeners are attached, so setting it does not call the
    // mediator back.
    slider.setValue(volume);
    slider.render();

    // Makes a listener that reads the slider when the event comes, not when the listener is made.
    // A music drag to 0.4 calls setMusicVolume(0.4), and letting go there calls
    // saveMusicVolume(0.4).
    const auto passingValueTo = [this, &slider](VolumeSetter setter) {
        return [this, &slider, setter](Event& event) {
            event.stopPropagation();
            (*_mediator.*setter)(slider.value());
        };
    };
    _subscriptions += slider.listen(Slider::CHANGE, passingValueTo(set));
    _subscriptions += slider.listen(Slider::COMPLETE, passingValueTo(save));
}

} // namespace vt
