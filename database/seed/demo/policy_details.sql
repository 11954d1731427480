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
