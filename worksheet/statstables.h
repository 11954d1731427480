#pragma once
// The records a worksheet row owns besides its work-grid rows: the line-of-business row of its
// section's table (the product names the table per section), the location of a risk, the
// default coverage extension of a coverage and the risk tables that go and come back with a
// deleted section. The row save and the delete call these through their neighbour hooks.

#include "worksheet/gridrow.h"

#include <QString>

namespace koru {

enum class StatOperation { Write, Delete, Restore };

// The command the line-of-business table (as the server names it: case and blanks do not
// matter) takes for the row and operation; empty when the table has none for it.
QString StatTableCommand(StatOperation operation, const QString& table, const GridRow& row);
// The values the property line-of-business row's writer takes for the row, "," between them (the
// risk description screen sends them under the writer's other name).
QString PropertyRowArguments(const GridRow& row);

// Each answers 0 when done or when there was nothing to do, 1000 after the box.
qint16 UpdateStatTables(const GridRow& row);
qint16 DeleteStatTables(const GridRow& row);
qint16 UnDeleteStatTables(const GridRow& row);
qint16 DeletePropRiskTbls(const GridRow& row);
qint16 DeleteCaslRiskTbls(const GridRow& row);
qint16 UnDeletePropRiskTbls(const GridRow& row);
qint16 UnDeleteCaslRiskTbls(const GridRow& row);
qint16 InsertRiskLocation(const GridRow& row);
// Gives a coverage of a major-line "06" policy its blank coverage-extension row unless the
// coverage has a screen of its own for it. 0; a failure is raised to the row save.
qint16 SaveDefaultCoverageExtension(const GridRow& row);

// Installs the above in the row save's and the delete's hooks.
void InstallStatTableNeighbours();

}  // namespace koru
