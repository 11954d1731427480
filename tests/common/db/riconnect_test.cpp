// The reinsurance link: the first connection of the main server and of the [KORU] server.
#include "common/db/riconnect.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "platform/winapi/profile.h"
#include "tests/common/db/db_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(ConnectionNumbers, ReinsuranceLinkKeepsTheFirstConnectionOfEachServer) {
    EXPECT_EQ(gobjRIMainConnection, gcolSqlConnections.value("1"));
    EXPECT_FALSE(gobjRIServerConnection) << "no [KORU] ServerName";

    gstrIniFilename = windir->file("XQ5.INI");
    winapi::WritePrivateProfileString("KORU", "ServerName", " " + server->place() + " ", gstrIniFilename);
    ASSERT_EQ(open(server->password()), 2);
    EXPECT_EQ(gobjRIMainConnection, gcolSqlConnections.value("1")) << "only while unset";
    EXPECT_FALSE(gobjRIServerConnection) << "the reinsurance server is the main server";

    // The same place under a name of its own is another server.
    winapi::WriteProfileString("SQLSERVER", "RISERVER", server->place());
    winapi::WritePrivateProfileString("KORU", "ServerName", "RISERVER", gstrIniFilename);
    for (int n : {3, 4}) ASSERT_EQ(SqlOpenConnection("RISERVER", server->user(), server->password(), "tester", "KORU"), n);
    EXPECT_EQ(gobjRIServerConnection, gcolSqlConnections.value("3"));
    EXPECT_EQ(gobjRIMainConnection, gcolSqlConnections.value("1"));
}

}  // namespace
}  // namespace koru::test
