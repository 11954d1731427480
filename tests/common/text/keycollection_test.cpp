// The keyed collection: order across removals, refused keys and positions, kept objects.
#include "common/text/keycollection.h"

#include "platform/forms/runtime_error.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs f and gives the source of the RuntimeError it raises, or "no error", so one comparison
// checks both that a call failed and where. An exception of another type passes through and fails
// the test.
QString sourceOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.source();
    }
    return "no error";
}

TEST(KeyCollection, KeepsOrderAcrossRemove) {
    KeyCollection c;
    c.Add("one", "K1");
    c.Add("two", "K2");
    c.Add("three", "K3");
    // Removal finds K2 by its key in another case. Positions count from 1 and close up, so K3
    // moves from 3 to 2, and to 1 once the first entry goes.
    c.Remove(QString("k2"));
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Key(2), "K3");
    EXPECT_EQ(c.Item(2).toString(), "three");
    EXPECT_EQ(c.Item(QString("K1")).toString(), "one");
    c.Remove(1);
    EXPECT_EQ(c.Key(1), "K3");
}

TEST(KeyCollection, DuplicateKeysAndBadPositionsRaiseWithTheirSource) {
    KeyCollection c;
    c.Add(1, "Key");
    // KEY and Key are the same key, so the second Add raises and the first value stays in place.
    EXPECT_EQ(sourceOf([&] { c.Add(2, "KEY"); }), "KeyCollection::Add");
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(1).toInt(), 1);
    // Position 0 lies just below the first entry and Count() + 1 just above the last.
    EXPECT_EQ(sourceOf([&] { c.Key(0); }), "KeyCollection::Key (Collection.Item)");
    EXPECT_EQ(sourceOf([&] { c.Item(c.Count() + 1); }), "KeyCollection::Item");
    EXPECT_EQ(sourceOf([&] { c.Item(QString("missing")); }), "KeyCollection::Item");
    EXPECT_EQ(sourceOf([&] { c.Remove(QString("missing")); }), "KeyCollection::Remove");
    EXPECT_EQ(c.Count(), 1);
}

TEST(KeyCollection, KeysMatchWhateverTheirCaseInAndBeyondAscii) {
    const struct {
        const char16_t* added;
        const char16_t* asked;
        bool found;
    } cases[] = {
        {u"L0001S01", u"l0001s01", true},
        {u"ÄRGER", u"ärger", true},
        {u"K", u"\u212A", true},  // the Kelvin sign folds to k
        {u"kelvin", u"\u212Aelvin", true},
        {u"Grüße", u"GRÜSSE", false},
        {u"", u"", true},
        {u"abc", u"abd", false},
        {u"abc", u"abcd", false},
        {u"abcdefghijklmnopq", u"ABCDEFGHIJKLMNOPQ", true},  // longer than one block of the hash
    };
    for (const auto& c : cases) {
        const QString added = QString::fromUtf16(c.added), asked = QString::fromUtf16(c.asked);
        SCOPED_TRACE((added + " / " + asked).toStdString());
        KeyCollection keys;
        keys.Add("value", added);
        EXPECT_EQ(keys.Contains(asked), c.found);
        // Position 0 means not found, which is free for that use because entries count from 1.
        EXPECT_EQ(keys.positionOf(asked), c.found ? 1 : 0);
        EXPECT_EQ(QString(sourceOf([&] { keys.Add("again", asked); })), c.found ? "KeyCollection::Add" : "no error");
        if (c.found) {
            EXPECT_EQ(keys.Key(asked), added) << "the key as it was added";
            // tryAdd reports a taken key by returning false where Add raises; neither one adds an
            // entry.
            EXPECT_FALSE(keys.tryAdd("again", asked));
            EXPECT_EQ(keys.Count(), 1);
        }
    }
}

// Thousands of keys, some removed from the middle: every one left is found at its new position
// with its own value and spelling, the removed ones are not, and a remembered position that has
// gone stale finds the key where it is now.
TEST(KeyCollection, ManyKeysSurviveRemovalsInTheMiddle) {
    KeyCollection keys;
    const int n = 3000;
    for (int i = 0; i < n; ++i) keys.Add(i, QStringLiteral("Key%1").arg(i));
    // The removals run from Key2999 down to Key3 in steps of 7, which takes out 429 keys, and the
    // next line drops the first entry, Key0. That leaves 2570.
    for (int i = n - 1; i >= 0; i -= 7) keys.Remove(QStringLiteral("KEY%1").arg(i));
    keys.Remove(1);
    int position = 0;
    for (int i = 0; i < n; ++i) {
        const QString key = QStringLiteral("key%1").arg(i);
        // This repeats the removal rule by arithmetic, so the expected position is counted without
        // asking the collection.
        const bool removed = (n - 1 - i) % 7 == 0 || i == 0;
        if (removed) {
            EXPECT_FALSE(keys.Contains(key)) << i;
            continue;
        }
        ++position;
        ASSERT_EQ(keys.positionOf(key), position) << i;
        // i + 1 is where the key stood before the removals. Key4 was fifth and is now third, as
        // Key0 and Key3 before it are gone.
        EXPECT_EQ(keys.positionOf(key, i + 1), position) << "a stale position is only a guess";
        EXPECT_EQ(keys.Item(key).toInt(), i);
        EXPECT_EQ(keys.Key(position), QStringLiteral("Key%1").arg(i));
    }
    EXPECT_EQ(keys.Count(), position);
    // Key0 was removed, so its key is free again. It goes to the end and takes the new spelling,
    // not the old one.
    EXPECT_TRUE(keys.tryAdd(-1, u"KEY0"));
    EXPECT_EQ(keys.Key(keys.Count()), "KEY0");
}

TEST(KeyCollection, ObjectsKeepTheirIdentity) {
    QObject object;
    KeyCollection c;
    c.Add(QVariant::fromValue(&object), "obj");
    // The variant carries the pointer, so the same object must come back and not merely an equal
    // one.
    EXPECT_EQ(c.Item(QString("obj")).value<QObject*>(), &object);
}

}  // namespace
}  // namespace koru::test
