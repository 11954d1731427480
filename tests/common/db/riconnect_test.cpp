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
    EXPECT_EQ(gobjRIServerConnection, gcolSqlConnections.value("2"));
}

}  // namespace
}  // namespace koru::test
