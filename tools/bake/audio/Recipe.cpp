/*
 * Turns an effect's text into layers and mixes them into one sound. The constructor parses and
 * checks line by line, and rendering happens later with a SoundDesk. A layer is either synthesised
 * from its words or performed as a short score, then brought to its own peak and added at its
 * start time. The length cuts the mix only at the end, so layers may ring past it until then.
 */
#include "bake/audio/Recipe.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <iterator>
#include <sstream>

namespace vt::bake {

namespace {

constexpr double LONGEST_EFFECT_SECONDS = 10;
constexpr double INAUDIBLE_DECIBELS = -80;

/// No bars, and a plain note lasts a twentieth of a second.
const std::string PHRASE_HEADER = "X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI beat 100 100 100 1\n";

double recipeNumber(const std::string& word)
{
    const std::optional<double> number = parseNumber(word);
    if (!number)
        throw std::runtime_error("\"" + word + "\" is not a number");
    return *number;
}

double recipeTime(const std::string& word)
{
    const double seconds = recipeNumber(word);
    if (seconds < 0 || seconds > LONGEST_EFFECT_SECONDS)
        throw std::runtime_error(word + " is not a time within an effect");
    return seconds;
}

/// From the words "play", the instrument and the notes.
std::string scoreOfPhrase(const std::vector<std::string>& words)
{
    // Channel 10 is the percussion channel of General MIDI. Anything but drums is passed on as a
    // program.
    const std::string instrument = words[1] == "drums" ? "channel 10" : "program " + words[1];
    return PHRASE_HEADER + "%%MIDI " + instrument + "\n" + join({words.begin() + 2, words.end()}, " ") + "\n";
}

} // namespace

Recipe::Recipe(std::string_view text)
{
    int lineNumber = 0;
    for (const std::string& line : split(text, '\n')) {
        // Counts blank lines and comments too, so that the number in an error matches the text.
        ++lineNumber;
        std::istringstream stream(line);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.empty() || words.front().starts_with('#'))
            continue;
        try {
            readLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    if (_seconds <= 0 || _layers.empty())
        throw std::runtime_error("a recipe needs a length and a layer");
}

// Reads "0.5 -6 play 12 c e" as a layer that starts at 0.5 s, peaks at -6 dB and keeps "play 12 c
// e". Five words are the least for a layer, which guarantees scoreOfPhrase an instrument and a
// note. A repeated length or level replaces the earlier one.
void Recipe::readLine(const std::vector<std::string>& words)
{
    if (words.size() == 2 && words[0] == "length")
        _seconds = recipeTime(words[1]);
    else if (words.size() == 2 && words[0] == "level")
        _level = recipeNumber(words[1]);
    else if (words.size() >= 5 && (words[2] == "play" || words[2] == "synth"))
        _layers.push_back({recipeTime(words[0]), recipeNumber(words[1]), {words.begin() + 2, words.end()}});
    else
        throw std::runtime_error("expected a length, a level or a layer");
}

Sound Recipe::render(const SoundDesk& desk) const
{
    // Starts empty, with one channel, and grows as layers are mixed in, so every layer has to be
    // mono.
    Sound effect(1);
    for (const Layer& layer : _layers)
        effect.mix(layer.render(desk), layer.start);
    effect.soften(_seconds);
    return effect;
}

Sound Recipe::Layer::render(const SoundDesk& desk) const
{
    Sound sound = words.front() == "synth" ? desk.synthesise(words) : desk.perform(scoreOfPhrase(words)).sound.mono();
    // Must precede the gain: silence measures -120 dB, and raising it to the wanted peak would
    // amplify it enormously.
    if (sound.peak() < INAUDIBLE_DECIBELS)
        throw std::runtime_error("\"" + join(words, " ") + "\" makes no sound");
    sound.amplify(peak - sound.peak());
    return sound;
}

} // namespace vt::bake
