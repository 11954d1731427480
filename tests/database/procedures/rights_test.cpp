// Who may call what is decided on the server, from the login's own profile.
#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST(ProcedureRights, EveryProcedureHasItsRightAndEveryRightItsProcedure) {
    const QStringList registered = engine::catalogue().names();
    QStringList missing;
    for (const QString& name : registered)
        if (engine::catalogue().signature(name)->checked() && !engine::rights::of(name)) missing << name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    QStringList stale;
    for (const QString& name : engine::rights::names())
        if (!registered.contains(name)) stale << name;
    EXPECT_TRUE(stale.isEmpty()) << stale.join(u'\n').toStdString();
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
