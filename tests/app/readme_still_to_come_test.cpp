// What the README says is still to come is still to come: each of its sentences that says a screen
// is not built, not available or still to come names only screens the program does not register,
// those it says no command opens are there, and no screen the program registers keeps a not-built box.
#include "app/screens.h"
#include "common/ui/open_screen.h"
#include "platform/forms/registry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <utility>
#include <vector>

namespace koru::test {
namespace KORU_FILE_NS {

enum class Claim {
    NotBuilt,   // the screens named are not registered
    NotOpened,  // built and registered, but no command opens them
    NoScreen,   // a function or a road, not a screen of its own
};

struct StillToCome {
    const char* words;  // as the README has them, its lines joined by single spaces
    Claim claim;
    QStringList names;  // form names, or the routines the not-built box is keyed by
};

// Every place the README says something is not there yet. A new such sentence belongs here, with
// what it names.
const std::vector<StillToCome>& stillToCome() {
    static const std::vector<StillToCome> rows = {
        {"(`frmPrintDocs`, opened by no command yet)", Claim::NotOpened, {"frmPrintDocs"}},
        {"its Issue does not bind it yet: the bind of a renewal's new term (its next renewal certificate) is still "
         "to come",
         Claim::NoScreen, {}},
        {"The hand-back to the sibling system on leaving is not built yet", Claim::NoScreen, {}},
        {"No command opens it yet", Claim::NotOpened, {"frmInstalmentDetail"}},
        {"the location screen says \"not available yet\" for a product whose screen has not landed", Claim::NoScreen,
         {}},
        {"the other items wait for their screens", Claim::NoScreen, {}},
        {"a screen not built yet says so", Claim::NoScreen, {}},
        {"but no event writes a changed one back yet", Claim::NoScreen, {}},
        {"the sections' own detail columns come with their screens", Claim::NoScreen, {}},
        {"for the documents and letters to come", Claim::NoScreen, {}},
        {"The sibling-system gateways are not there yet", Claim::NoScreen, {}},
        {"(`frmCovNoteRpt`, opened by no command yet)", Claim::NotOpened, {"frmCovNoteRpt"}},
        {"no command opens them yet", Claim::NotOpened, {"frmAction1", "frmAction2"}},
        {"the DBA functions' button for the screen stays off, so no menu opens it yet", Claim::NotOpened,
         {"frmLabelEntry"}},
        {"for the section on the rating screen's active line; no command opens it yet", Claim::NotOpened,
         {"frmCHNCBUUnits"}},
    };
    return rows;
}

// The README as one line: its words with single spaces between them.
QString readmeWords() {
    QFile f(QStringLiteral(KORU_SOURCE_DIR "/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).simplified();
}

// The program's screens, registered for the test and taken out again after it.
class ReadmeStillToCome : public ::testing::Test {
protected:
    void SetUp() override {
        const QStringList before = forms::registeredScreens();
        registerAllScreens();
        for (const QString& name : forms::registeredScreens())
            if (!before.contains(name, Qt::CaseInsensitive)) added_ << name;
    }
    void TearDown() override {
        for (const QString& name : added_) forms::unregisterScreen(name);
    }

private:
    QStringList added_;
};

TEST_F(ReadmeStillToCome, NoRegisteredScreenKeepsANotBuiltBox) {
    const QString unknown = NotAvailableText(QString());
    ASSERT_GT(forms::registeredScreens().size(), 100);
    for (const QString& name : forms::registeredScreens()) EXPECT_EQ(NotAvailableText(name), unknown) << name.toStdString();
}

TEST_F(ReadmeStillToCome, EverySentenceOfWhatIsNotBuiltIsKnownAndTrue) {
    const QString readme = readmeWords();
    ASSERT_FALSE(readme.isEmpty());
    std::vector<std::pair<qsizetype, qsizetype>> known;
    for (const StillToCome& row : stillToCome()) {
        const QString words = QString::fromUtf8(row.words);
        SCOPED_TRACE(row.words);
        EXPECT_TRUE(readme.contains(words)) << "the README no longer says so";
        for (qsizetype at = readme.indexOf(words); at >= 0; at = readme.indexOf(words, at + 1))
            known.emplace_back(at, at + words.size());
        EXPECT_EQ(row.claim == Claim::NoScreen, row.names.isEmpty());
        for (const QString& name : row.names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(forms::isScreenRegistered(name), row.claim == Claim::NotOpened);
        }
    }

    static const QRegularExpression saysNotThere(
        QStringLiteral("not built|still to come|\\bto come\\b|not available yet|not there yet|has not landed|"
                       "(?:come|wait) (?:with|for) (?:its|their|those) screens?|"
                       "\\bno (?:command|button|event|menu)\\b[^.;:]{0,40}?\\byet\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = saysNotThere.globalMatch(readme); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool listed = false;
        for (const auto& [from, to] : known) listed = listed || (from <= m.capturedStart() && m.capturedEnd() <= to);
        EXPECT_TRUE(listed) << "not in the list above: ..." << readme.mid(qMax<qsizetype>(0, m.capturedStart() - 120), 200).toStdString()
                            << "...";
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
