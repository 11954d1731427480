#pragma once
// The cargo commodities of a marine risk as rule objects: one commodity with its policy-in-work
// key, what its save has to do and the rules its key parts keep; the list of one risk, loaded from
// the work table and saved whole in one transaction; and the set of rules currently broken.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace koru {

// The error a zero key part raises.
inline constexpr long kErrCommodityKeyMissing = 1059;

// Rule names, each held once, in the order they were broken.
class BrokenRules {
public:
    // Adds (broken) or removes the rule; then tells the owner whether any rule is broken.
    void RuleBroken(const QString& rule, bool broken);
    // Each rule followed by CR LF; empty when none is broken.
    QString GetBrokenRules() const;
    qint16 Count() const { return qint16(rules_.size()); }
    const QStringList& rules() const { return rules_; }

    // Raised after every RuleBroken: BrokenRule when a rule is broken, NoBrokenRule when none is.
    std::function<void()> BrokenRule;
    std::function<void()> NoBrokenRule;

private:
    QStringList rules_;
};

class MarineCargoCommodity {
public:
    // Takes the policy-in-work key, the source system and the main session's user from the globals.
    MarineCargoCommodity();
    MarineCargoCommodity(const MarineCargoCommodity&) = delete;
    MarineCargoCommodity& operator=(const MarineCargoCommodity&) = delete;

    // What Save does: 1 nothing, 2 write the row, 4 delete it (0 until the creator sets it).
    enum SaveState : qint32 { kNotSet = 0, kInStep = 1, kToWrite = 2, kToDelete = 4 };

    // The key parts: a zero breaks the part's rule and raises error 1059 (the zero stays).
    qint32 commodity_cd() const { return commodity_cd_; }
    void set_commodity_cd(qint32 v);
    qint32 Risk_Obj_no() const { return risk_obj_no_; }
    void set_Risk_Obj_no(qint32 v);
    qint32 Sect_Obj_no() const { return sect_obj_no_; }
    void set_Sect_Obj_no(qint32 v);

    qint32 save_state() const { return save_state_; }
    // A commodity only going to be written that is now to be deleted needs no work at all.
    void set_save_state(qint32 n);

    qint32 endor_no = 0;
    QString wip_iter_no;
    QString ref_no;
    QString renewal_cert_no;
    qint32 cert_no = 0;
    QString policy_no;
    QString pol_iss_off_cd;
    QString src_sys_id;
    QString user_id;

    bool IsValid() const { return objValid_.Count() == 0; }
    QString GetRuleMesssages() const { return objValid_.GetBrokenRules(); }
    qint32 ClassDebugID() const { return 0; }
    const BrokenRules& rules() const { return objValid_; }

    // Writes or deletes the row as the state says; true (state 1) when the server accepted it or
    // there was nothing to do, false with the state kept.
    bool Save();

    // False when a rule became broken, true when none is; nobody need listen.
    std::function<void(bool&)> ValidityChanged;

    // Puts the state back as it was before a save that was rolled back, past the save-state rule.
    void restoreState(qint32 state) { save_state_ = state; }

    // The command Save sends in its state; empty in state 1.
    QString SaveCommand() const;

private:
    void keyPart(qint32& member, qint32 v, const char* rule, const char* property, const char* message);

    qint32 commodity_cd_ = 0;
    qint32 risk_obj_no_ = 0;
    qint32 sect_obj_no_ = 0;
    qint32 save_state_ = kNotSet;
    BrokenRules objValid_;
};

// The commodities of one risk in the order they were added; one code may stand in several
// objects (the loaded row, its delete and a later write).
class MarineCargoCommodities {
public:
    // Creates the commodity with the three key parts (error 1059 for a zero: nothing is added) and
    // appends it, under the key when one is given. The save state is the caller's to set.
    MarineCargoCommodity& Add(qint32 sectObjNo, qint32 riskObjNo, qint32 commodityCd, const QString& key = QString());
    // 1-based.
    MarineCargoCommodity& Item(int index);
    MarineCargoCommodity& Item(const QString& key);
    int Count() const { return int(items_.size()); }
    void Remove(int index);
    void Remove(const QString& key);
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // The risk's stored rows, each added in state 1; false (the rows read so far kept) when one
    // could not be added.
    bool LoadSelectedMarineCargoCommodities(qint32 sectObjNo, qint32 riskObjNo);
    // Every object's Save in order, in one transaction; false after a rollback, with every object
    // back in the state it had, so that a retry sends all of it again.
    bool SaveWholeCollection();
    // Every object asked, even after one is invalid.
    bool Validate_Success() const;

private:
    std::vector<std::unique_ptr<MarineCargoCommodity>> items_;
    QStringList keys_;  // beside items_, empty where none was given
};

}  // namespace koru
