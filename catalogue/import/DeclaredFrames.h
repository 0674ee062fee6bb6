// DeclaredFrames.h - the sky frame a file declares, from the words files use for it.
//
// A file may declare several (a VizieR download has one for the columns it computed and one
// for the catalogue's own; a VOTable one per COOSYS). The table keeps a frame only when they
// all agree: with two different ones, guessing which the positions use could move every
// galaxy, while the column names (RAJ2000, RAB1950) still tell.
#pragma once

#include "Table.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace orvanta::import {

// "ICRS", "eq_FK5", "FK5", "eq_FK4", "FK4", "FK4-NO-E", "galactic", "supergalactic" (any
// case); nothing for the frames a set cannot hold (ecliptic, apparent geocentric ...).
std::optional<SkyFrame> FrameOfSystem(QStringView system);

// The frame when every declaration names the same frame and equinox (the epoch is kept when
// they agree on it too); nothing otherwise. A declaration of a frame a set cannot hold is
// given as nothing.
std::optional<DeclaredFrame>
AgreedFrame(const std::vector<std::optional<DeclaredFrame>>& declarations);

} // namespace orvanta::import
