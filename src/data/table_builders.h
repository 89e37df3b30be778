#pragma once

#include "data/mst_data.h"

// Only MstData calls these, once each.
MstData::Catalogue BuildCatalogue();
MstData::Roster BuildRoster(const MstData::Catalogue& rackets);
MstData::Course BuildCourse();
