// SetListAddition.h - naming a new set in the list file beside it ("Orvanta List.txt"),
// so that the viewer offers it.
#pragma once

#include <QString>

namespace orvanta::import {

struct ListAddition {
    QString ListPath;
    QString Entry;              // the set file's name without ".txt", as the list names sets
    bool AlreadyListed = false; // nothing to add
};

// Checks, before anything is written, that the set file's name can be a list entry (it
// ends in ".txt") and that an existing list reads; raises an ImportError otherwise.
ListAddition PrepareListAddition(const QString& setFilePath);

// Appends the entry in the list's own line ends through a temporary file renamed over
// the list, or creates the list. Does nothing for an entry already listed.
void AddToSetList(const ListAddition& addition);

} // namespace orvanta::import
