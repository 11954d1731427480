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
    EXPECT_EQ(sourceOf([&] { c.Add(2, "KEY"); }), "KeyCollection::Add");
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(1).toInt(), 1);
    EXPECT_EQ(sourceOf([&] { c.Key(0); }), "KeyCollection::Key (Collection.Item)");
    EXPECT_EQ(sourceOf([&] { c.Item(c.Count() + 1); }), "KeyCollection::Item");
    EXPECT_EQ(sourceOf([&] { c.Item(QString("missing")); }), "KeyCollection::Item");
    EXPECT_EQ(sourceOf([&] { c.Remove(QString("missing")); }), "KeyCollection::Remove");
    EXPECT_EQ(c.Count(), 1);
}

TEST(KeyCollection, ObjectsKeepTheirIdentity) {
    QObject object;
    KeyCollection c;
    c.Add(QVariant::fromValue(&object), "obj");
    EXPECT_EQ(c.Item(QString("obj")).value<QObject*>(), &object);
}

}  // namespace
}  // namespace koru::test
