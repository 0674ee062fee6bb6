/*
 * Turns set-file words into enum values and back by exact, case-sensitive comparison. Colour names
 * are found by their position in one table, whose order must match GalaxyColour; size steps are
 * matched by writing each step's text and comparing. Unknown words fall back to Blue, the neutral
 * step, FollowToggle or no value.
 */
#include "SetWords.h"

#include <algorithm>
#include <array>

namespace orvanta {

namespace {

// In the order of GalaxyColour.
const std::array<QString, 19> ColourNames = {
    QStringLiteral("Red"),          QStringLiteral("RedOrange"), QStringLiteral("Orange"),
    QStringLiteral("OrangeYellow"), QStringLiteral("Yellow"),    QStringLiteral("YellowGreen"),
    QStringLiteral("Green"),        QStringLiteral("GreenBlue"), QStringLiteral("Blue"),
    QStringLiteral("BluePurple"),   QStringLiteral("Purple"),    QStringLiteral("Brown"),
    QStringLiteral("White"),        QStringLiteral("Pink"),      QStringLiteral("Salmon"),
    QStringLiteral("Gray"),         QStringLiteral("DarkGray"),  QStringLiteral("DarkBlue"),
    QStringLiteral("Default")};

} // namespace

GalaxyColour ColourFromName(const QString& name) {
    const auto it = std::find(ColourNames.begin(), ColourNames.end(), name);
    // The table index is the enum value: "Green" at index 6 gives colour 6, and no match gives
    // Blue.
    return it == ColourNames.end() ? GalaxyColour::Blue
                                   : static_cast<GalaxyColour>(it - ColourNames.begin());
}

QString ColourName(GalaxyColour colour) {
    const auto index = static_cast<std::size_t>(colour);
    // An enum value beyond the table gives an empty name instead of reading past its end.
    return index < ColourNames.size() ? ColourNames[index] : QString();
}

SizeStep SizeStepFromText(const QString& text) {
    // Exactly the texts files write: no plus sign, no leading zero or blank.
    for (int step = SizeStep::Smallest; step <= SizeStep::Largest; ++step) {
        // Steps are written relative to NeutralIndex: step 3 with a neutral index of 8 must read
        // exactly "-5", so "+5" or "05" match no step.
        if (text == QString::number(step - SizeStep::NeutralIndex))
            return SizeStep(step);
    }
    return NeutralSizeStep;
}

ShowPolicy ShowPolicyFromText(const QString& text) {
    if (text == QLatin1String("always"))
        return ShowPolicy::Always;
    if (text == QLatin1String("never"))
        return ShowPolicy::Never;
    return ShowPolicy::FollowToggle;
}

std::optional<SkySystem> SkySystemFromWord(const QString& word) {
    if (word == QLatin1String("Equatorial"))
        return SkySystem::Equatorial;
    if (word == QLatin1String("Galactic"))
        return SkySystem::Galactic;
    // Both spellings give the same system, but SkySystemWord writes back only "Supergalactic".
    if (word == QLatin1String("Supergalactic") || word == QLatin1String("Supragalactic"))
        return SkySystem::Supergalactic;
    return std::nullopt;
}

QString ShowPolicyWord(ShowPolicy policy) {
    switch (policy) {
    case ShowPolicy::Always:
        return QStringLiteral("always");
    case ShowPolicy::Never:
        return QStringLiteral("never");
    case ShowPolicy::FollowToggle:
        break;
    }
    // FollowToggle and any value outside the enum both give "follow".
    return QStringLiteral("follow");
}

QString SkySystemWord(SkySystem system) {
    switch (system) {
    case SkySystem::Equatorial:
        return QStringLiteral("Equatorial");
    case SkySystem::Galactic:
        return QStringLiteral("Galactic");
    case SkySystem::Supergalactic:
        return QStringLiteral("Supergalactic");
    }
    return {};
}

} // namespace orvanta
