// InputFrame.h - which sky frame a table's positions are in: --frame, else what the
// position columns' names say ("RAJ2000", "RA_ICRS", "RAB1950", "GLON"), else the frame the
// file declares, else ICRS, the frame of every modern catalogue.
#pragma once

#include "ColumnFinder.h"
#include "Table.h"

#include <QString>

#include <optional>

namespace orvanta::import {

struct FrameChoice {
    SkyFrame Frame = SkyFrame::Icrs;
    QString Reason; // for the summary: "from --frame", "from the column name RAJ2000" ...
};

// Raises an ImportError for a declared equinox that no conversion here handles (FK5 other
// than J2000, FK4 other than B1950).
FrameChoice ChooseFrame(const Table& table, const ColumnChoice& columns,
                        const std::optional<SkyFrame>& option);

// icrs, fk5 (or j2000), fk4 (or b1950), galactic, supergalactic; letter case aside.
std::optional<SkyFrame> SkyFrameFromOption(const QString& text);

} // namespace orvanta::import
