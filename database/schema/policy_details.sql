-- What the policy details of a policy in work choose from beyond the code lists: the banks and
-- bank accounts of each issuing sub-office, the reinsurers business is assumed from, the
-- submissions the submission gateway has received, the international business information of a
-- WIP and the users whose issuing sub-office is fixed.

-- Banks an issuing sub-office (office_cd) banks with.
CREATE TABLE IF NOT EXISTS tbank (
    ref_group_cd  varchar(6)  NOT NULL,
    office_cd     varchar(5)  NOT NULL,
    bank_cd       varchar(10) NOT NULL,
    bank_name     varchar(60) NOT NULL,
    PRIMARY KEY (ref_group_cd, office_cd, bank_cd)
);

-- The office's accounts at a bank, one per currency and number.
CREATE TABLE IF NOT EXISTS tbankacct (
    ref_group_cd  varchar(6)  NOT NULL,
    office_cd     varchar(5)  NOT NULL,
    bank_cd       varchar(10) NOT NULL,
    currency_cd   varchar(3)  NOT NULL,
    bank_acct_no  varchar(30) NOT NULL,
    PRIMARY KEY (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no)
);

-- Reinsurance companies business is assumed from: "000" and the company's 3-character number.
CREATE TABLE IF NOT EXISTS tricodet (
    ref_group_cd     varchar(6)  NOT NULL,
    ri_company_cd    varchar(6)  NOT NULL,
    ri_company_name  varchar(80) NOT NULL,
    PRIMARY KEY (ref_group_cd, ri_company_cd)
);

-- Submissions of a client for a product, as the submission gateway received them; wip_no is the
-- policy in work the submission is linked to (NULL while none is). The rest is what the gateway
-- hands out of a submission: its client as the submission system knows it (D&B number, address,
-- producer) and its product data; the gateway's dates are texts "YYYY-MM-DD".
CREATE TABLE IF NOT EXISTS tsubmission (
    submission_no       varchar(12) NOT NULL,
    client_no           varchar(10) NOT NULL,
    product_cd          varchar(10) NOT NULL,
    received_dt         datetime,
    wip_no              varchar(10),
    client_nm           varchar(90),
    dnb_no              varchar(45),
    sic_cd              varchar(45),
    street_addr         varchar(45),
    city_nm             varchar(45),
    state_nm            varchar(45),
    postal_cd           varchar(15),
    country_cd          varchar(10),
    producer_no         varchar(10),
    producer_nm         varchar(90),
    credited_branch_cd  varchar(10),
    -- one letter each; status "K" is a submission no longer open
    status_cd           char(1),
    business_type_cd    char(1),
    working_branch_cd   varchar(10),
    major_line_cd       varchar(10),
    premium_amt         money,
    limit_amt           money,
    effective_dt        varchar(10),
    expiration_dt       varchar(10),
    policy_no           varchar(10),
    prior_pol_eff_dt    varchar(10),
    proposed_exp_dt     varchar(10),
    office_cd           varchar(10),
    PRIMARY KEY (submission_no)
);

-- International business information of a policy in work, with the manager code it was entered
-- under.
CREATE TABLE IF NOT EXISTS tintlbusw (
    wip_no            varchar(10) NOT NULL,
    wip_iteration_no  varchar(2)  NOT NULL,
    manager_cd        varchar(2)  NOT NULL,
    pay_method_cd     varchar(10),
    prod_office_cd    varchar(10),
    request_no        varchar(20),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The international business information as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tintlbus (
    wip_no            varchar(10) NOT NULL,
    wip_iteration_no  varchar(2)  NOT NULL,
    manager_cd        varchar(2)  NOT NULL,
    policy_iss_off_cd varchar(10),
    policy_no         varchar(10),
    certificate_no    int         NOT NULL DEFAULT 0,
    renewal_cert_no   varchar(6),
    endorsement_no    int         NOT NULL DEFAULT 0,
    pay_method_cd     varchar(10),
    prod_office_cd    varchar(10),
    request_no        varchar(20),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The data restrictions of a user (kind '1'): the company (first three characters of a reference
-- group) whose policies the user sees, none without it; the issuing sub-office the user's work is
-- tied to (blank: any), which any_sub_office_fg 'Y' lets the user change on a policy all the same;
-- product_restrict_fg not blank: the products of the list (kind '2') decide what the user sees, in
-- place of the producer groups (kind '0'); enquiry_restrict_cd: the value the enquiry list also
-- holds its rows to.
CREATE TABLE IF NOT EXISTS tuserrestrict (
    userid_cd           varchar(30) NOT NULL,
    restrict_kind_cd    varchar(2)  NOT NULL,
    pol_iss_off_sub_cd  varchar(2),
    pol_iss_off_cd      varchar(10),
    any_sub_office_fg   char(1),
    company_cd          varchar(3),
    product_restrict_fg char(1),
    enquiry_restrict_cd varchar(10),
    PRIMARY KEY (userid_cd, restrict_kind_cd)
);

-- The lists of a user's data restrictions: kind '0' the producer groups (the producers' branches)
-- whose policies the user sees, kind '2' the products.
CREATE TABLE IF NOT EXISTS tuserrestrlist (
    userid_cd           varchar(30) NOT NULL,
    restrict_kind_cd    varchar(2)  NOT NULL,
    restrict_value      varchar(10) NOT NULL,
    PRIMARY KEY (userid_cd, restrict_kind_cd, restrict_value)
);
