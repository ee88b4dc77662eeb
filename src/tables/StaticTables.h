#pragma once

#include "tables/TableDocuments.h"

/// Every static table of a set, as one record from "const_trains", "const_buildings" and so on to the table in the
/// shape that its readers expect. docs/tables.md lists them.
Value buildStaticTables(TableSet set);
