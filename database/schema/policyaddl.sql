-- Additional data of the policies in work: additional (LAD) fields of the policy key,
-- referral triggers, producer participation of a maintained policy, and the bank-certificate
-- import rows a WIP was made from.

CREATE TABLE IF NOT EXISTS tladw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    field_key          varchar(40) NOT NULL,
    field_value        varchar(255),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd, field_key)
);

CREATE TABLE IF NOT EXISTS ttrigref (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    trigger_cd         varchar(20) NOT NULL,
    referral_reason    varchar(255),
    default_value      varchar(60),
    changed_value      varchar(60),
    sent_to_userid     varchar(30),
    sent_dt            datetime,
    -- 'Y' once a manager approved it
    approved_fg        char(1),
    approved_dt        datetime,
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd)
);

CREATE TABLE IF NOT EXISTS tprdrpartw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    producer_no        varchar(10),
    magt_no            varchar(10),
    addl_producer_no   varchar(10),
    producer_pct       numeric(9,4) NOT NULL DEFAULT 0,
    magt_pct           numeric(9,4) NOT NULL DEFAULT 0,
    addl_producer_pct  numeric(9,4) NOT NULL DEFAULT 0,
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd)
);

CREATE TABLE IF NOT EXISTS timpcert_chl (
    import_no          int          NOT NULL PRIMARY KEY,
    wip_no             varchar(10),
    client_rut_no      varchar(15),
    master_policy_no   varchar(10),
    import_status      varchar(60),
    ExceptionStatus    varchar(60),
    -- 1: the policy currency becomes 163
    currency_ind       int          NOT NULL DEFAULT 0,
    premium_amt        numeric(15,2),
    -- 'Y' once the imported premium was applied to the WIP
    premium_applied_fg char(1)      NOT NULL DEFAULT 'N',
    applied_premium    numeric(15,2)
);
