/*
 * Turns a label rule into one show policy per galaxy, a start for the Labels switch and a note for
 * people, and parses --labels. ChooseLabels settles the fixed rules itself and passes ranked ones
 * to ShowRanked. ShowRanked orders the rows through RankRows and marks the first Count of them
 * Always, while the rest follow a switch that starts off.
 */
#include "LabelChoice.h"

#include "ImportError.h"

namespace orvanta::import {

namespace {

LabelPlan AllFollow(std::size_t count, bool on, const QString& note) {
    return {std::vector<ShowPolicy>(count, ShowPolicy::FollowToggle), on, note};
}

LabelPlan ShowRanked(const std::vector<RankedRow>& rows, Ranking ranking, int count) {
    LabelPlan plan = AllFollow(rows.size(), false, QString());
    const std::vector<std::size_t> order = RankRows(rows, ranking);
    // This counts marked rows, not rows looked at, so the note tells how many were really marked.
    // With a count of 0 none are marked, and the note says "the 0 nearest".
    int shown = 0;
    for (std::size_t i = 0; i < order.size() && shown < count; ++i) {
        // A galaxy without a magnitude is not among the brightest.
        if (ranking == Ranking::Brightest && !rows[order[i]].Magnitude)
            break;
        plan.Policies[order[i]] = ShowPolicy::Always;
        ++shown;
    }
    plan.Note =
        QStringLiteral("Labels of the %1 %2 always shown, the others follow the Labels switch")
            .arg(shown)
            .arg(ranking == Ranking::Nearest ? QStringLiteral("nearest")
                                             : QStringLiteral("brightest"));
    return plan;
}

} // namespace

LabelPlan ChooseLabels(const std::vector<RankedRow>& rows, const LabelRule& rule,
                       bool haveMagnitudes) {
    using Kind = LabelRule::Kind;
    switch (rule.Rule) {
    case Kind::All:
        return AllFollow(rows.size(), true,
                         QStringLiteral("Every label follows the Labels switch"));
    case Kind::None:
        return AllFollow(rows.size(), false,
                         QStringLiteral("Labels follow the Labels switch, which starts off"));
    case Kind::Nearest:
        return ShowRanked(rows, Ranking::Nearest, rule.Count);
    case Kind::Brightest:
        if (!haveMagnitudes)
            throw ImportError(QStringLiteral("--labels brightest needs a magnitude column; none "
                                             "was found (pick one with --mag COLUMN)."));
        return ShowRanked(rows, Ranking::Brightest, rule.Count);
    case Kind::Column: // the policies are the rows' own; see SetFileDetails
        // Every row starts by following a switch that is on. ApplyRowDetails later replaces each
        // policy with the word in the row's own column.
        return AllFollow(rows.size(), true, QString());
    case Kind::Automatic:
        break;
    }
    // With the default Count of 20, a table of 15 rows leaves every label to a switch that starts
    // on. A table of 5000 rows with magnitudes gets its 20 brightest always shown and the switch
    // off; without magnitudes it gets its 20 nearest.
    if (int(rows.size()) <= rule.Count)
        return AllFollow(rows.size(), true,
                         QStringLiteral("Every label follows the Labels switch"));
    return ShowRanked(rows, haveMagnitudes ? Ranking::Brightest : Ranking::Nearest, rule.Count);
}

std::optional<LabelRule> LabelRuleFromOption(const QString& text) {
    const QString column = QStringLiteral("column:");
    if (text.trimmed().startsWith(column, Qt::CaseInsensitive)) {
        // The name is cut from the trimmed text but not lowered, so the column keeps its letter
        // case. "column:" alone gives no rule.
        const QString name = text.trimmed().mid(column.size()).trimmed();
        if (name.isEmpty())
            return std::nullopt;
        LabelRule rule{LabelRule::Kind::Column, 0, {}};
        rule.Column = name;
        return rule;
    }
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("all"))
        return LabelRule{LabelRule::Kind::All, 0, {}};
    if (t == QLatin1String("none"))
        return LabelRule{LabelRule::Kind::None, 0, {}};
    for (const auto& [word, kind] :
         {std::pair{QStringLiteral("nearest:"), LabelRule::Kind::Nearest},
          std::pair{QStringLiteral("brightest:"), LabelRule::Kind::Brightest}}) {
        if (!t.startsWith(word))
            continue;
        bool ok = false;
        // "nearest:5" gives 5. "nearest:" and "nearest:five" fail toInt, "nearest:-1" is negative,
        // and each of these gives no rule. The word was matched on lowered text, so "Nearest:5"
        // works too.
        const int count = t.mid(word.size()).toInt(&ok);
        if (!ok || count < 0)
            return std::nullopt;
        return LabelRule{kind, count, {}};
    }
    return std::nullopt;
}

} // namespace orvanta::import
