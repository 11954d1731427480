// Who may call what is decided on the server, from the login's own profile.
#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/procedures/procedures.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST(ProcedureRights, EveryProcedureHasItsRightAndEveryRightItsProcedure) {
    // The program's own, without any a test has added to the shared catalogue.
    engine::Catalogue cat;
    procedures::registerAllProcedures(cat);
    const QStringList registered = cat.names();
    QStringList missing;
    for (const QString& name : registered)
        if (!engine::rights::of(name)) missing << name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    QStringList stale;
    for (const QString& name : engine::rights::names())
        if (!registered.contains(name)) stale << name;
    EXPECT_TRUE(stale.isEmpty()) << stale.join(u'\n').toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
