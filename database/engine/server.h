#pragma once
// Administration of a server: what koru-admin does. A place is "sqlite:DIR" (or a bare DIR),
// or a PostgreSQL place ("postgresql://HOST[:PORT]/DBNAME", "pgservice:NAME") that the
// operating-system user administers.

#include "money/currency.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace koru::engine {

struct AdminResult {
    bool ok = true;
    QString error;  // why it failed, for the administrator
};

// Creates DIR/master.db and DIR/<database>.db (schema + seed; demo data and the local demo
// login of the directory's owner with demo = true). Idempotent on an existing directory.
// On PostgreSQL: the schema <database> (lower case) with tables, seed, and the group roles
// koru_users (may read and write the tables) and koru_admins; no local demo login.
AdminResult initServer(const QString& place, const QString& database, bool demo);

// Copies the files of a closed embedded server (DIR as initServer made it, its connections
// closed) into another directory, kept for its owner alone as a server directory must be; the
// shared-memory index is left out, the next connection makes it again. Used to start from one
// seeded server many times over.
AdminResult copyServerFiles(const QString& fromDir, const QString& toDir);

// Logins in DIR/master.db. Passwords are stored only as Argon2id hashes. On PostgreSQL a login
// is a role in koru_users; the server keeps only a SCRAM verifier, and a suspended one is NOLOGIN.
AdminResult addUser(const QString& place, const QString& name, const QString& password,
                    const QString& defaultDatabase = QString());
// What a login of the office needs besides the login itself: its row of the office's users
// (reference group, branch, a password that expires after passwordDays) and the rights group
// its workstation names. Blank fields take the office's own when it has exactly one.
struct OfficeLogin {
    QString database;  // blank: the place's only office database, else KORU
    QString group;     // a rights group of the reference group (the workstation's GroupID)
    QString refGroup;  // the workstation's RefGroup
    QString branch;    // an issuing office of the office profile
    int passwordDays = 30;
    bool rowAdded = false;  // out: false for an office with no rights groups and no issuing offices yet
};
// The login and its office row together, or neither; office gets the values used.
AdminResult addOfficeUser(const QString& place, const QString& name, const QString& password, OfficeLogin& office);
AdminResult setPassword(const QString& place, const QString& name, const QString& password);
AdminResult suspendUser(const QString& place, const QString& name, bool suspended = true);
QStringList databases(const QString& place);

// Where an office command works: blank fields take the place's only office database (else KORU)
// and the office's only reference group; they hold the values used afterwards.
struct OfficeScope {
    QString database;
    QString refGroup;
};

// Rights groups are the menu items (taccess, program KORU) a group of a reference group holds.
// A new group holds the items given; give adds, take removes (a group keeps at least one item).
AdminResult addRightsGroup(const QString& place, OfficeScope& scope, const QString& group, const QStringList& items);
AdminResult changeGroupItems(const QString& place, OfficeScope& scope, const QString& group, const QStringList& items,
                             bool give);
using RightsGroups = QList<QPair<QString, QStringList>>;  // group, its items
AdminResult listRightsGroups(const QString& place, OfficeScope& scope, RightsGroups* groups);

// A login's authority on a product (tproduqt: premium permission, authority limit). Given to a
// group, the group offers the product (tgrpprod) and each of its users gets the authority.
struct ProductAuthority {
    QString product;
    QString permission = QStringLiteral("A");
    Currency limit;
    QString login;  // one of these two
    QString group;
    QStringList users;  // out: the users whose authority changed
};
AdminResult giveProductAuthority(const QString& place, OfficeScope& scope, ProductAuthority& authority);
AdminResult takeProductAuthority(const QString& place, OfficeScope& scope, ProductAuthority& authority);

// A login's data restrictions (tuserrestrict kind 1, tuserrestrlist kinds 0 and 2): which of the
// office's policies its searches list.
struct DataRestrictions {
    QString company;            // the first three letters of the reference groups whose policies it sees
    QString subOffice;          // the issuing sub-office its work is tied to (blank: any)
    bool anySubOffice = false;  // it may change the sub-office on a policy all the same
    QStringList branches;       // the producer groups (the producers' branches) whose policies it sees
    QStringList products;       // when given, these products decide in place of the branches
    bool kept = false;          // out: the login has restrictions of its own
};
// The office's default for a new login: its company, and every branch of the office (its
// sub-offices', its users' and the login's own).
AdminResult defaultRestrictions(const QString& place, OfficeScope& scope, const QString& branch,
                                DataRestrictions* restrictions);
AdminResult readRestrictions(const QString& place, OfficeScope& scope, const QString& login,
                             DataRestrictions* restrictions);
// In place of the login's own, in one transaction; a login that is no user of the office is refused.
AdminResult setRestrictions(const QString& place, OfficeScope& scope, const QString& login,
                            const DataRestrictions& restrictions);

// An issuing office of the office (its branch: the code a user's row names), with its sub-office;
// the profile's other settings (company, currency, country, manager, language) as the office's
// existing one has them. For a reference group the office does not have yet, its languages too.
struct IssuingOffice {
    QString code;       // up to 3 characters
    QString name;
    QString subOffice;  // 2 characters; blank: the code's last two
    QString refGroup;   // blank: the office's only one
    QString like;       // the issuing office whose settings it takes (blank: the first there is)
};
AdminResult addIssuingOffice(const QString& place, OfficeScope& scope, IssuingOffice& office);
struct OfficeListing {
    QString code, name, subOffice, branch;
};
AdminResult listIssuingOffices(const QString& place, OfficeScope& scope, QList<OfficeListing>* offices,
                               QStringList* refGroups);

// A broker's submission received for a client and product, as the submission gateway would keep it.
struct SubmissionIn {
    QString number;
    QString client;
    QString product;
};
AdminResult addSubmission(const QString& place, OfficeScope& scope, const SubmissionIn& submission);

}  // namespace koru::engine
