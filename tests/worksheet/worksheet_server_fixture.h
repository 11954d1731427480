#pragma once
// What the worksheet's load and checks tests put in the server's and the rating screen's place:
// a procedure answering rows the test chose (the calls it took are kept), and a rating screen of
// plain controls.

#include "database/engine/procedure.h"
#include "platform/forms/grid.h"
#include "worksheet/ratingscreen.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <map>
#include <memory>

namespace koru::test {

// While it lives, the named procedure answers one result set of the rows given (every column a
// text) and keeps the arguments of each call; its own body comes back afterwards.
class ScriptedProcedure {
public:
    ScriptedProcedure(const QString& name, int columns, QVector<QStringList> rows) : name_(name) {
        const engine::ProcedureFn* fn = engine::catalogue().find(name, &access_);
        const engine::Signature* signature = engine::catalogue().signature(name);
        if (!fn || !signature) throw std::logic_error("no procedure " + name.toStdString() + " to script");
        fn_ = *fn;
        signature_ = *signature;
        engine::catalogue().add(
            name,
            [this, columns, rows](engine::ProcContext& ctx) {
                QStringList args;
                for (const engine::Value& v : ctx.args()) args << v.text;
                calls << args;
                engine::ResultSet rs;
                for (int c = 1; c <= columns; ++c) rs.columns.push_back({QStringLiteral("col%1").arg(c)});
                for (QStringList row : rows) {
                    while (row.size() < columns) row << QString();
                    rs.rows << row;
                }
                ctx.emitResult(rs);
            },
            signature_, access_);
    }
    ~ScriptedProcedure() { engine::catalogue().add(name_, fn_, signature_, access_); }
    ScriptedProcedure(const ScriptedProcedure&) = delete;
    ScriptedProcedure& operator=(const ScriptedProcedure&) = delete;

    QVector<QStringList> calls;

private:
    QString name_;
    engine::ProcedureFn fn_;
    engine::Signature signature_;
    engine::Access access_ = engine::Access::ReadsAndWrites;
};

// The rating screen's controls the worksheet routines reach, installed while it lives.
class RatingScreenFixture : public RatingScreen {
public:
    RatingScreenFixture() {
        form_ = std::make_unique<QWidget>();
        for (const char* name : {"cmdOK", "cmdAdd", "cmdDelete", "cmdRate"}) {
            auto* b = new QPushButton(QString::fromLatin1(name), form_.get());
            b->setObjectName(QString::fromLatin1(name));
            buttons_[b->objectName()] = b;
        }
        spread_ = new forms::Grid(form_.get());
        status_ = new QLabel(QStringLiteral("PENDING"), form_.get());
        tip_ = new QLabel(form_.get());
        fail_ = QPixmap(9, 9);
        fail_.fill(Qt::red);
        before_ = installRatingScreen(this);
    }
    ~RatingScreenFixture() override { installRatingScreen(before_); }

    QWidget* ratingForm() override { return form_.get(); }
    QPushButton* ratingButton(const QString& name) override {
        const auto it = buttons_.find(name);
        return it == buttons_.end() ? nullptr : it->second;
    }
    QAction* ratingTool(int) override { return nullptr; }
    QAction* ratingMenu(const QString&) override { return nullptr; }
    QLabel* lblUnderwStatus() override { return status_; }
    QLabel* picToolTip() override { return tip_; }
    forms::Grid* sprRating() override { return spread_; }
    QPixmap imgFail() const override { return fail_; }
    QString strTransTypeDurl() const override { return durl; }

    QString durl;

private:
    std::unique_ptr<QWidget> form_;
    std::map<QString, QPushButton*> buttons_;
    forms::Grid* spread_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* tip_ = nullptr;
    QPixmap fail_;
    RatingScreen* before_ = nullptr;
};

}  // namespace koru::test
