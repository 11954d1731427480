// What a request on the client-server queue says it is: the server's process list shows its
// remarks, so each kind of request carries its own text, never the box of a missing one.
#include "common/services/bindprint.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "tests/common/services/services_fixture.h"

#include <QFile>
#include <QMap>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcQueue, EveryRequestKindHasItsDescriptionAndABindSaysItIsOne) {
    // The English texts of the seed, as the sign-on downloads them.
    QFile f(QStringLiteral(":/database/seed/messages.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<qint32, QString> seeded;
    QVector<QPair<qint32, QString>> texts;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList parts = line.split(u'\t');
        if (line.startsWith(u'#') || parts.size() < 3 || parts[1] != u"1") continue;
        seeded[parts[0].toInt()] = line.section(u'\t', 2);
        texts.push_back({parts[0].toInt(), line.section(u'\t', 2)});
    }
    ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
    gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
    // The bind, the preparations, the quotes and the policy copy.
    for (const qint32 n : {1674, 330, 331, 332, 667, 333, 334, 335, 336, 2543}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(seeded.value(n).trimmed().isEmpty());
    }
    gstrRenewalCertNo = "000000";
    gstrAppMode = "ES";
    readyToBind();
    ASSERT_TRUE(QueueBindRequest());
    const auto r = rows("select remarks from tclntsvr");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(0).trimmed(), seeded.value(1674).trimmed());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
