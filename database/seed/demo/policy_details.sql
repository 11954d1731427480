-- The demo office's banks by sub-office with their accounts, the reinsurers it assumes business
-- from, and a submission the gateway received for Great Wall Logistics' property cover.

INSERT INTO tbank (ref_group_cd, office_cd, bank_cd, bank_name) VALUES ('CHN001', '01', 'ICBC', 'Industrial and Commercial Bank of China');
INSERT INTO tbank (ref_group_cd, office_cd, bank_cd, bank_name) VALUES ('CHN001', '01', 'BOC', 'Bank of China');
INSERT INTO tbank (ref_group_cd, office_cd, bank_cd, bank_name) VALUES ('CHN001', '02', 'CCB', 'China Construction Bank');
INSERT INTO tbankacct (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no) VALUES ('CHN001', '01', 'ICBC', 'CNY', '1001-2002-3003-01');
INSERT INTO tbankacct (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no) VALUES ('CHN001', '01', 'BOC', 'USD', '4004-5005-6006-02');
INSERT INTO tbankacct (ref_group_cd, office_cd, bank_cd, currency_cd, bank_acct_no) VALUES ('CHN001', '02', 'CCB', 'CNY', '7007-8008-9009-03');

INSERT INTO tricodet (ref_group_cd, ri_company_cd, ri_company_name) VALUES ('CHN001', '000101', 'China Reinsurance Corporation');
INSERT INTO tricodet (ref_group_cd, ri_company_cd, ri_company_name) VALUES ('CHN001', '000123', 'Pacific Capital Re');

INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, wip_no) VALUES ('S26000000101', '8000002', 'PRP01', '2026-11-02T00:00:00.000', NULL);

-- A submission the gateway received for a new client, Yangtze River Shipping, brought by the
-- office's broker: the main menu's submission import turns it into a new-business WIP.
INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, wip_no, client_nm, dnb_no, sic_cd, street_addr, city_nm, state_nm, postal_cd, country_cd, producer_no, producer_nm, status_cd, business_type_cd, major_line_cd, premium_amt, limit_amt, effective_dt, expiration_dt, policy_no, office_cd) VALUES ('S26000000401', '', 'PRP01', '2026-10-20T00:00:00.000', NULL, 'Yangtze River Shipping Co Ltd', '421337890', '4412', '88 Zhongshan Road East', 'Shanghai', 'Shanghai', '200002', 'CN', 'BRK001', 'Eastern Harbour Brokers Ltd', 'Q', 'N', 'PR', 86000, 45000000, '2026-12-01', '2027-12-01', 'P000000021', '001');
