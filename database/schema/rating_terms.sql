-- The indemnity period of a policy in work, in whole months, for the products that carry one
-- (their codes are listed in treftab INDEMNITYPRODUCT; the periods offered in INDEMNITYPERIOD).
CREATE TABLE IF NOT EXISTS twipindemw (
    wip_no                  varchar(10) NOT NULL,
    wip_iter_no             varchar(2)  NOT NULL,
    indemnity_period_months int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no)
);

-- The indemnity period as issued: the bind copies the work row under the policy key.
CREATE TABLE IF NOT EXISTS twipindem (
    wip_no                  varchar(10) NOT NULL,
    wip_iter_no             varchar(2)  NOT NULL,
    indemnity_period_months int         NOT NULL DEFAULT 0,
    policy_iss_off_cd       varchar(10),
    policy_no               varchar(10),
    certificate_no          int         NOT NULL DEFAULT 0,
    renewal_cert_no         varchar(6),
    endorsement_no          int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no)
);
