-- What the save of the general information touches besides its record: the producer rows of a
-- policy in work, with the end action the commit's producer save sets, the previous loss and
-- claims entry of the claims-experience screen, whose presence is the policy's previous-claims
-- indicator, and the manual endorsement count of the policy in work and of the issued policy.
CREATE TABLE IF NOT EXISTS tpolprdrw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    producer_type_cd   int         NOT NULL,
    producer_grp_no    int         NOT NULL,
    producer_cd        varchar(10) NOT NULL,
    comm_pct           numeric(9,4),
    share_pct          numeric(9,4),
    -- 'N' new, 'C' changed, 'D' deleted: what the next commit does with the row
    end_act_cd         char(1),
    PRIMARY KEY (wip_no, wip_iteration_no, producer_type_cd, producer_grp_no, producer_cd)
);

CREATE TABLE IF NOT EXISTS tprevclmw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    prev_insurer_nm    varchar(60),
    loss_claim_ct      int         NOT NULL DEFAULT 0,
    currency_cd        varchar(3),
    loss_amt           money,
    loss_cause_txt     varchar(255),
    policy_iss_off_cd  varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The producer rows and the previous claims as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tpolprdr (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    producer_type_cd   int         NOT NULL,
    producer_grp_no    int         NOT NULL,
    producer_cd        varchar(10) NOT NULL,
    comm_pct           numeric(9,4),
    share_pct          numeric(9,4),
    end_act_cd         char(1),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, producer_type_cd, producer_grp_no, producer_cd)
);

CREATE TABLE IF NOT EXISTS tprevclm (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    prev_insurer_nm    varchar(60),
    loss_claim_ct      int         NOT NULL DEFAULT 0,
    currency_cd        varchar(3),
    loss_amt           money,
    loss_cause_txt     varchar(255),
    policy_iss_off_cd  varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The manual endorsement count of a policy in work ("E" and at least three digits), written when
-- the WIP is kept, suspended or issued.
CREATE TABLE IF NOT EXISTS tendtcntw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    endt_count_txt     varchar(10) NOT NULL,
    proposal_dt        datetime,
    insured_name       varchar(90),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The count as issued: one row per certificate and endorsement of a policy, copied from the work
-- row by the bind; a later WIP of the policy starts from its latest row.
CREATE TABLE IF NOT EXISTS tendtcnt (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL DEFAULT '000000',
    endorsement_no     int         NOT NULL DEFAULT 0,
    -- the WIP the count was issued from
    wip_no             varchar(10),
    wip_iteration_no   varchar(2),
    endt_count_txt     varchar(10) NOT NULL,
    proposal_dt        datetime,
    insured_name       varchar(90),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
);
