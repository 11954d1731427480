#pragma once
// An ordered collection of values under unique text keys (letter case does not matter) that
// also gives back the key of the item at a position. Positions are 1-based. Objects are kept as
// QObject pointers inside the QVariant, so Item hands back the same object.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace koru {

class KeyCollection {
public:
    // Always at the end; vBefore and vAfter are accepted and not used.
    void Add(const QVariant& data, const QString& szKey, const QVariant& vBefore = {},
             const QVariant& vAfter = {});
    qint32 Count() const { return qint32(keys_.size()); }
    bool Contains(const QString& key) const { return indexOfKey(key) >= 0; }
    QVariant Item(qint32 position) const;
    QVariant Item(const QString& key) const;
    QString Key(qint32 position) const;
    QString Key(const QString& key) const;
    void Remove(qint32 position);
    void Remove(const QString& key);
    // Development listing of the items (key and value); goes to the debug output only.
    void DebugPrint() const;

private:
    int indexOfKey(const QString& key) const;
    void reindex();
    QVector<QVariant> data_;
    QStringList keys_;
    QHash<QString, int> index_;  // case-folded key -> position - 1
};

inline KeyCollection gkcolCountries;
inline KeyCollection gkcolOffices;
inline KeyCollection gkcolPaymentMethods;

}  // namespace koru
