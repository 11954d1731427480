-- The last steps of a policy in work: quick-quote fields, lost business, quote validity and the
-- underwriting overrides of the Save/Quote/Bind screen.

-- The quick-quote fields of a WIP, one row each: what the quick-quote menu keeps, and the
-- previous transaction the Save/Quote/Bind screen reads back (record type, quick-quote status,
-- transaction code: "HC" once a cover note was issued).
CREATE TABLE IF NOT EXISTS tqqaddflds_chl (
    wip_no             varchar(10)  NOT NULL,
    act_dte_qtd        datetime,
    cov_description    varchar(255),
    premium            money,
    liab_amount        money,
    pol_limit          money,
    qq_status          varchar(2),
    record_type_cd     varchar(2),
    trans_cd           varchar(2),
    proposal_dt        datetime,
    inception_dt       datetime,
    userid_cd          varchar(30),
    insured_name       varchar(90),
    expiry_dt          datetime,
    premium_from_amt   money,
    premium_to_amt     money,
    deductible_rmk     varchar(60),
    no_of_months       smallint,
    PRIMARY KEY (wip_no)
);

-- Business recorded as lost: a quote or cover note ("P", by policy number) or a WIP ("L"), with
-- the company it went to and why.
CREATE TABLE IF NOT EXISTS tlostsubdtl (
    number_txt         varchar(10)  NOT NULL,
    number_kind_cd     char(1)      NOT NULL,
    lost_to_company_cd varchar(10),
    lost_reason_cd     varchar(10),
    expiry_dt          datetime,
    PRIMARY KEY (number_txt, number_kind_cd)
);

-- The quote of an iteration as recorded: its status and for how many days it holds from the
-- day it was quoted.
CREATE TABLE IF NOT EXISTS tquotevalidity (
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    quote_status_cd    char(1),
    validity_days      int,
    quote_dt           datetime,
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- An underwriting refusal (refer or decline) of the rating overridden by a senior underwriter.
CREATE TABLE IF NOT EXISTS tpolriskovr (
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10),
    userid_cd          varchar(30),
    override_dt        datetime,
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The documents of a WIP put forward for the report run (a quote of a reviewed renewal, a renewal
-- notice): one row per iteration, the policy key it prints under.
CREATE TABLE IF NOT EXISTS trptcntl (
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int,
    renewal_cert_no    varchar(6),
    endorsement_no     int,
    posted_dt          datetime,
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- Whether the premium of a WIP was paid before its cover note (cash before cover): "1" paid or
-- overridden by a senior underwriter, "0" not.
CREATE TABLE IF NOT EXISTS tcbcpaid (
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10),
    paid_fg            char(1),
    userid_cd          varchar(30),
    paid_dt            datetime,
    PRIMARY KEY (wip_no, wip_iteration_no)
);
