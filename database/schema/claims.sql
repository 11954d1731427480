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
    PRIMARY KEY (claim_no, feature_no)
);
CREATE INDEX IF NOT EXISTS tclaim_policy ON tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no);
