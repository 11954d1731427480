#include "common/text/keycollection.h"

#include "platform/forms/runtime_error.h"

#include <QDebug>
#include <QObject>

namespace koru {

namespace {
// The errors of the old runtime's collection, raised again under the operation's name.
[[noreturn]] void invalidArgument(const char* source) {
    throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"), QString::fromLatin1(source));
}
}  // namespace

int KeyCollection::indexOfKey(const QString& key) const { return index_.value(key.toCaseFolded(), -1); }

void KeyCollection::reindex() {
    index_.clear();
    for (int i = 0; i < keys_.size(); ++i) index_.insert(keys_[i].toCaseFolded(), i);
}

void KeyCollection::Add(const QVariant& data, const QString& szKey, const QVariant&, const QVariant&) {
    if (indexOfKey(szKey) >= 0)
        throw RuntimeError(457, QStringLiteral("This key is already associated with an element of this collection"),
                           QStringLiteral("KeyCollection::Add"));
    index_.insert(szKey.toCaseFolded(), int(keys_.size()));
    data_.append(data);
    keys_.append(szKey);
}

QVariant KeyCollection::Item(qint32 position) const {
    if (position < 1 || position > Count()) invalidArgument("KeyCollection::Item");
    return data_[position - 1];
}

QVariant KeyCollection::Item(const QString& key) const {
    const int i = indexOfKey(key);
    if (i < 0) invalidArgument("KeyCollection::Item");
    return data_[i];
}

QString KeyCollection::Key(qint32 position) const {
    if (position < 1 || position > Count()) invalidArgument("KeyCollection::Key (Collection.Item)");
    return keys_[position - 1];
}

QString KeyCollection::Key(const QString& key) const {
    const int i = indexOfKey(key);
    if (i < 0) invalidArgument("KeyCollection::Key (Collection.Item)");
    return keys_[i];
}

void KeyCollection::Remove(qint32 position) {
    if (position < 1 || position > Count()) invalidArgument("KeyCollection::Remove");
    data_.removeAt(position - 1);
    keys_.removeAt(position - 1);
    reindex();
}

void KeyCollection::Remove(const QString& key) {
    const int i = indexOfKey(key);
    if (i < 0) invalidArgument("KeyCollection::Remove");
    data_.removeAt(i);
    keys_.removeAt(i);
    reindex();
}

void KeyCollection::DebugPrint() const {
    for (int i = 0; i < keys_.size(); ++i) {
        const QVariant& v = data_[i];
        qDebug().noquote() << keys_[i] << (v.canConvert<QObject*>() && v.value<QObject*>()
                                               ? QStringLiteral("Object")
                                               : v.toString());
    }
}

}  // namespace koru
