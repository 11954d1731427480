-- Key rows of the policies in work (work copy).

CREATE TABLE IF NOT EXISTS tpolkeyw (
    policy_iss_off_cd  varchar(10) NOT NULL,
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    -- user who holds the WIP open; NULL when it is free
    wip_userid_cd      varchar(30),
    -- the holder's session (ProcContext::sessionKey) and when it took the WIP
    wip_session_key    varchar(40),
    wip_held_dt        datetime,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    endorsement_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    record_type_cd     varchar(2),
    -- who last set the record type (a renewal decision names its underwriter)
    record_type_userid_cd varchar(30),
    -- marker of the WIP's origin; 900 and up: a policy-maintenance WIP
    wip_marker_cd      varchar(3),
    -- 'N' once a worksheet change made the last rating results stale
    rating_result_fg   char(1),
    -- product chosen on the general information and its product date
    product_cd         varchar(10),
    product_eff_dt     datetime,
    -- transaction the WIP is in work for ("NS", "ES" ...), written by the status update
    trans_type_cd      varchar(2),
    -- 'Y' once an endorsement WIP has been marked as copied from its issued policy
    copied_fg          char(1),
    -- where the WIP stands: "BD" bound (its bind copied it to the issued tables), "QS" quoted,
    -- "AC" accepted, "NX" "EX" "RX" "IX" "XX" deleted (the delete code of its transaction); NULL
    -- in work. The underwriting status is tpolstatw's.
    pol_status_cd      varchar(3),
    PRIMARY KEY (policy_iss_off_cd, wip_no, wip_iteration_no)
);
-- Every write on a WIP reads its hold by the WIP number.
CREATE INDEX IF NOT EXISTS tpolkeyw_wip ON tpolkeyw (wip_no, wip_iteration_no);

-- The policy key of every bound WIP: which WIP issued which certificate, renewal and endorsement
-- (eff_dt_seq_no) of a policy. A bind copies each work table to its issued copy (tpolicyw to
-- tpolicy, twrkgrid to tpolprm, tdeductw to tpoldeduct, any other to its name without the
-- trailing w); the copies keep the WIP's rows and take this key. Readers by policy key find the
-- WIP here. record_type_cd: N new business, R renewal, E, S and K endorsements, X cancellation,
-- L lapse, I reinstatement, O out of sequence, C, P and the other cancel-rewrite letters.
CREATE TABLE IF NOT EXISTS tpolkey (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL DEFAULT '000000',
    eff_dt_seq_no      int         NOT NULL DEFAULT 0,
    record_type_cd     char(1)     NOT NULL,
    pol_status_cd      varchar(3),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no)
);

-- General information of the policies in work (the columns the shared lookups and lists read).
CREATE TABLE IF NOT EXISTS tpolicyw (
    policy_iss_off_cd  varchar(10) NOT NULL,
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    ref_group_cd       varchar(10),
    policy_no          varchar(10),
    product_cd         varchar(10),
    expiry_dt          datetime,
    insured_name       varchar(90),
    producer_cd        varchar(10),
    producer_name      varchar(90),
    wip_status_cd      varchar(3),
    -- '1': the policy prints with its RI attachment; NULL or '0': without
    ri_attach_fg       char(1),
    -- user who entered the WIP
    userid_cd          varchar(30),
    -- 'Y' for a quick quote (non-binding indication)
    quick_quote_fg     char(1)     NOT NULL DEFAULT 'N',
    -- the general-information record (read by CL_CHN_GENINFO_PRS)
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    client_no          varchar(10),
    mail_locn1_fg      char(1),
    inception_dt       datetime,
    endors_eff_dt      datetime,
    endors_exp_dt      datetime,
    trans_type_cd      varchar(2),
    manager_cd         varchar(10),
    manager_type_cd    varchar(2),
    prodn_src_cd       varchar(10),
    currency_cd        varchar(3),
    report_office_cd   varchar(10),
    issue_office_cd    varchar(10),
    issue_company_cd   varchar(10),
    country_cd         varchar(10),
    prod_comm_pct      numeric(9,4),
    prod_comm_type_cd  char(1),
    prod_comm_src_cd   varchar(2),
    sub_comm_pct       numeric(9,4),
    sub_comm_type_cd   char(1),
    sub_comm_src_cd    varchar(2),
    sub_producer_cd    varchar(10),
    remarks_id         int,
    notices_to_cd      varchar(2),
    proposal_dt        datetime,
    endors_app_dt      datetime,
    prior_policy_no    varchar(20),
    annual_renewal_fg  char(1),
    times_renewed      varchar(4),
    installment_dt     datetime,
    installment_opt_cd varchar(2),
    -- taxes, charges and fees of the instalments: D spread over them, U paid with the first
    inst_charge_mode_cd char(1),
    lead_policy_no     varchar(20),
    branch_cd          varchar(3),
    payment_mode_cd    varchar(2),
    bank_cd            varchar(10),
    bank_acct_no       varchar(30),
    dept_cd            varchar(10),
    company_share_pct  numeric(9,4),
    product_eff_dt     datetime,
    admin_ind          char(1),
    claim_ind          char(1),
    policy_text_id     varchar(10),
    renewal_cd         varchar(2),
    pol_detail_cd_a    varchar(10),
    pol_detail_cd_b    varchar(10),
    effective_tm       varchar(8),
    one_time_endt_fg   char(1),
    program_type_cd    varchar(3),
    submission_no      varchar(12),
    -- client number of the policy's named insured
    named_insured_no   varchar(10),
    assumed_ri_co_cd   varchar(6),
    submission_ind     varchar(2),
    audit_freq_cd      varchar(2),
    bordereaux_fg      char(1),
    doc_insured_name   varchar(90),
    underwriter_id     varchar(8),
    master_link_type_cd char(1),
    distr_channel_cd   varchar(2),
    quilvanto_fg       char(1),
    lta_exp_dt         datetime,
    primary_excess_cd  char(1),
    actual_quote_dt    datetime,
    premium_from_amt   varchar(20),
    premium_to_amt     varchar(20),
    deductible_rmk     varchar(60),
    no_of_months       varchar(4),
    sub_branch_cd      varchar(3),
    issue_sub_office_cd varchar(2),
    addl_comm_type_cd  char(1),
    addl_comm_src_cd   varchar(2),
    addl_producer_cd   varchar(10),
    addl_comm_pct      numeric(9,4),
    -- code of the PREMIUM-TYPE-CODE list
    premium_type_cd    varchar(4),
    -- moved on by every save of the general information, with who saved and when: a save of a
    -- version another user has saved over since is refused
    row_version        int NOT NULL DEFAULT 0,
    last_upd_user      varchar(30),
    last_upd_dt        datetime,
    -- 'Y' when the print selection of a quote was told the inception date is to be advised
    incept_tba_fg      char(1),
    -- the coinsurance's lead coinsurer (blank without coinsurers) and its participation level
    lead_coinsurer_no  varchar(6),
    coin_level_cd      varchar(2),
    -- 1 for an endorsement processed out of sequence; NULL or 0: in sequence
    osp_mode           int,
    PRIMARY KEY (policy_iss_off_cd, wip_no, wip_iteration_no)
);

-- Issued policies: the general information of each issued certificate and endorsement, copied to
-- work by the mid-term transactions.
CREATE TABLE IF NOT EXISTS tpolicy (
    policy_iss_off_cd  varchar(10) NOT NULL,
    -- the WIP the policy was issued from
    wip_no             varchar(10),
    wip_iteration_no   varchar(2),
    ref_group_cd       varchar(10),
    policy_no          varchar(10) NOT NULL,
    product_cd         varchar(10),
    expiry_dt          datetime,
    insured_name       varchar(90),
    producer_cd        varchar(10),
    producer_name      varchar(90),
    wip_status_cd      varchar(3),
    -- '1': the policy prints with its RI attachment; NULL or '0': without
    ri_attach_fg       char(1),
    -- user who entered the WIP
    userid_cd          varchar(30),
    -- 'Y' for a quick quote (non-binding indication)
    quick_quote_fg     char(1)     NOT NULL DEFAULT 'N',
    -- the general-information record as issued (CL_CHN_ENQUIRY_GINFO_PRS, the mid-term copies)
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL DEFAULT '000000',
    endorsement_no     int         NOT NULL DEFAULT 0,
    client_no          varchar(10),
    mail_locn1_fg      char(1),
    inception_dt       datetime,
    endors_eff_dt      datetime,
    endors_exp_dt      datetime,
    trans_type_cd      varchar(2),
    manager_cd         varchar(10),
    manager_type_cd    varchar(2),
    prodn_src_cd       varchar(10),
    currency_cd        varchar(3),
    report_office_cd   varchar(10),
    issue_office_cd    varchar(10),
    issue_company_cd   varchar(10),
    country_cd         varchar(10),
    prod_comm_pct      numeric(9,4),
    prod_comm_type_cd  char(1),
    prod_comm_src_cd   varchar(2),
    sub_comm_pct       numeric(9,4),
    sub_comm_type_cd   char(1),
    sub_comm_src_cd    varchar(2),
    sub_producer_cd    varchar(10),
    remarks_id         int,
    notices_to_cd      varchar(2),
    proposal_dt        datetime,
    endors_app_dt      datetime,
    prior_policy_no    varchar(20),
    annual_renewal_fg  char(1),
    times_renewed      varchar(4),
    installment_dt     datetime,
    installment_opt_cd varchar(2),
    -- taxes, charges and fees of the instalments: D spread over them, U paid with the first
    inst_charge_mode_cd char(1),
    lead_policy_no     varchar(20),
    branch_cd          varchar(3),
    payment_mode_cd    varchar(2),
    bank_cd            varchar(10),
    bank_acct_no       varchar(30),
    dept_cd            varchar(10),
    company_share_pct  numeric(9,4),
    product_eff_dt     datetime,
    admin_ind          char(1),
    claim_ind          char(1),
    policy_text_id     varchar(10),
    renewal_cd         varchar(2),
    pol_detail_cd_a    varchar(10),
    pol_detail_cd_b    varchar(10),
    effective_tm       varchar(8),
    one_time_endt_fg   char(1),
    program_type_cd    varchar(3),
    submission_no      varchar(12),
    -- client number of the policy's named insured
    named_insured_no   varchar(10),
    assumed_ri_co_cd   varchar(6),
    submission_ind     varchar(2),
    audit_freq_cd      varchar(2),
    bordereaux_fg      char(1),
    doc_insured_name   varchar(90),
    underwriter_id     varchar(8),
    master_link_type_cd char(1),
    distr_channel_cd   varchar(2),
    quilvanto_fg       char(1),
    lta_exp_dt         datetime,
    primary_excess_cd  char(1),
    actual_quote_dt    datetime,
    premium_from_amt   varchar(20),
    premium_to_amt     varchar(20),
    deductible_rmk     varchar(60),
    no_of_months       varchar(4),
    sub_branch_cd      varchar(3),
    issue_sub_office_cd varchar(2),
    addl_comm_type_cd  char(1),
    addl_comm_src_cd   varchar(2),
    addl_producer_cd   varchar(10),
    addl_comm_pct      numeric(9,4),
    premium_type_cd    varchar(4),
    -- the last save of the WIP's general information, as the bind found it
    row_version        int NOT NULL DEFAULT 0,
    last_upd_user      varchar(30),
    last_upd_dt        datetime,
    incept_tba_fg      char(1),
    lead_coinsurer_no  varchar(6),
    coin_level_cd      varchar(2),
    osp_mode           int,
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
);

-- Status of a policy in work: the transaction it is in work for and its underwriting status
-- ("REFER", "DECLINE" ...), shown on the general information.
CREATE TABLE IF NOT EXISTS tpolstatw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    trans_type_cd      varchar(2),
    pol_status_cd      varchar(10),
    status_dt          datetime,
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The messages the underwriting rules of an office recorded for a policy in work, in their order;
-- the risk status list previews them.
CREATE TABLE IF NOT EXISTS tuwmessg (
    policy_iss_off_cd  varchar(10) NOT NULL,
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    message_seq_no     int         NOT NULL,
    rule_cd            varchar(10),
    message_txt        varchar(255),
    PRIMARY KEY (policy_iss_off_cd, wip_no, wip_iteration_no, message_seq_no)
);

-- The status of each bound WIP as its bind found it (see tpolkey).
CREATE TABLE IF NOT EXISTS tpolstat (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    trans_type_cd      varchar(2),
    pol_status_cd      varchar(10),
    status_dt          datetime,
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- Link of an underlying policy in work to its master policy.
CREATE TABLE IF NOT EXISTS tmasterpolw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    master_policy_no   varchar(10) NOT NULL,
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    -- 'Y' once the master policy has been flagged for this WIP
    master_pol_fg      char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The master link as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tmasterpol (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    master_policy_no   varchar(10) NOT NULL,
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    master_pol_fg      char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- Multinational row of a policy in work; the end action marks an endorsement of a linked policy.
CREATE TABLE IF NOT EXISTS tmultnatw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    end_act_cd         varchar(2),
    -- the DURL values a copy carries from the WIP in work to the new one
    durl_cd1           varchar(30),
    durl_cd2           varchar(30),
    durl_cd3           varchar(30),
    durl_cd4           varchar(30),
    durl_amt           numeric(19,4),
    durl_no6           int,
    durl_text7         varchar(60),
    durl_no8           int,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    trans_type_cd      varchar(2),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The multinational row as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tmultnat (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    end_act_cd         varchar(2),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    durl_cd1           varchar(30),
    durl_cd2           varchar(30),
    durl_cd3           varchar(30),
    durl_cd4           varchar(30),
    durl_amt           numeric(19,4),
    durl_no6           int,
    durl_text7         varchar(60),
    durl_no8           int,
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    trans_type_cd      varchar(2),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- Producer changes of an issued policy that a mid-term transaction takes over: one row per slot
-- ('M' main, 'S' sub, 'A' additional producer).
CREATE TABLE IF NOT EXISTS tprodchg (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    producer_role_cd   char(1)     NOT NULL,
    change_fg          char(1)     NOT NULL DEFAULT '0',
    producer_cd        varchar(10),
    change_text        varchar(60),
    producer_nm        varchar(90),
    comm_type_cd       char(1),
    comm_pct           numeric(9,4),
    PRIMARY KEY (policy_iss_off_cd, policy_no, certificate_no, producer_role_cd)
);
