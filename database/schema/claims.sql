-- The claims of the issued policies, by policy key: one row per claim feature, as the claims
-- experience lists them. A recovery is a negative paid amount.
CREATE TABLE IF NOT EXISTS tclaim (
    policy_iss_off_cd  varchar(10) NOT NULL,
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL DEFAULT '000000',
    claim_year_no      int         NOT NULL,
    claim_no           varchar(15) NOT NULL,
    feature_no         int         NOT NULL DEFAULT 1,
    occurred_dt        datetime,
    claimant_nm        varchar(90),
    claim_desc_txt     varchar(255),
    paid_amt           money,
    reserve_amt        money,
    -- 'O' open, 'C' closed, 'R' reopened
    claim_status_cd    char(1),
    handler_cd         varchar(30),
    currency_cd        varchar(3),
    -- the loss information's details: who was at fault ('1' a third party, '2' to '5' the
    -- insured), the amount recovered, the driver and the vehicle of a motor claim; the feature's
    -- cover, whether the third party is identified and insured; an accident-and-health feature's
    -- benefit ('M' medical, 'I' indemnity, 'E' expense)
    fault_cd           varchar(2),
    recovery_amt       money,
    driver_first_nm    varchar(40),
    driver_last_nm     varchar(40),
    item_no            varchar(10),
    veh_make_nm        varchar(30),
    veh_model_nm       varchar(30),
    veh_year_no        varchar(4),
    engine_no          varchar(30),
    chassis_no         varchar(30),
    license_no         varchar(20),
    ctpl_no            varchar(20),
    coverage_desc_txt  varchar(60),
    third_party_fg     char(1),
    tp_insured_fg      char(1),
    benefit_cd         char(1),
    PRIMARY KEY (claim_no, feature_no)
);
CREATE INDEX IF NOT EXISTS tclaim_policy ON tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no);

-- The partial payments of a claim feature, in the claim's currency.
CREATE TABLE IF NOT EXISTS tclmpay (
    claim_no           varchar(15) NOT NULL,
    feature_no         int         NOT NULL DEFAULT 1,
    payment_no         int         NOT NULL,
    payment_dt         datetime    NOT NULL,
    payment_amt        money       NOT NULL,
    PRIMARY KEY (claim_no, feature_no, payment_no)
);
