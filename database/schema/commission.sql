-- Commissions of a policy in work: one row per producer and level (the policy level is location
-- 0 with section, risk and coverage 0), with the producer's role on the policy, its rate, kind,
-- amount and share of the business. The policy-level rows are the commission split the general
-- information writes.
CREATE TABLE IF NOT EXISTS tpolcommw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    producer_cd        varchar(10) NOT NULL,
    -- 'L' main producer, 'F' sub-producer, 'D' additional producer, 'R' a related producer of one
    -- of them (a sales supervisor or a campaign's related producer)
    producer_role_cd   char(1)     NOT NULL,
    location_no        int         NOT NULL DEFAULT 0,
    section_no         int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    coverage_no        int         NOT NULL DEFAULT 0,
    section_desc       varchar(60),
    risk_desc          varchar(60),
    coverage_desc      varchar(60),
    comm_pct           numeric(15,4) NOT NULL DEFAULT 0,
    -- 'P' percent or 'A' amount
    comm_type_cd       char(1)     NOT NULL DEFAULT 'P',
    comm_src_cd        varchar(2),
    comm_amt           money,
    premium_amt        money,
    share_pct          numeric(9,4) NOT NULL DEFAULT 0,
    userid_cd          varchar(30),
    -- the system that wrote the row ("CL" this program)
    src_sys_id         varchar(10),
    PRIMARY KEY (wip_no, wip_iteration_no, producer_cd, location_no, section_no, risk_no, coverage_no)
);

-- The commissions as issued: the rows of each bound WIP, copied by its bind with the policy key
-- the bind gave (readers by policy key find the WIP through tpolkey).
CREATE TABLE IF NOT EXISTS tpolcomm (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    producer_cd        varchar(10) NOT NULL,
    producer_role_cd   char(1)     NOT NULL,
    location_no        int         NOT NULL DEFAULT 0,
    section_no         int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    coverage_no        int         NOT NULL DEFAULT 0,
    section_desc       varchar(60),
    risk_desc          varchar(60),
    coverage_desc      varchar(60),
    comm_pct           numeric(15,4) NOT NULL DEFAULT 0,
    comm_type_cd       char(1)     NOT NULL DEFAULT 'P',
    comm_src_cd        varchar(2),
    comm_amt           money,
    premium_amt        money,
    share_pct          numeric(9,4) NOT NULL DEFAULT 0,
    userid_cd          varchar(30),
    src_sys_id         varchar(10),
    PRIMARY KEY (wip_no, wip_iteration_no, producer_cd, location_no, section_no, risk_no, coverage_no)
);
