-- Code lists of the policy details of a policy in work (reference group CHN001): offices and
-- sub-branches of the China branch, currencies, payment modes, departments, managers (B, C and P
-- are international business) and the smaller lists. The issuing companies are with the
-- producers' lists (producers.sql), the countries with the clients' (clients.sql).

INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'POLICY-ISSUING-OFFICE-CODE', '001', 1, 'Shanghai Branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'POLICY-ISSUING-OFFICE-CODE', '002', 1, 'Beijing Branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'POLICY-ISSUING-OFFICE-SUB-CODE', '01', 1, 'Pudong Sub-branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'POLICY-ISSUING-OFFICE-SUB-CODE', '02', 1, 'Huangpu Sub-branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'POLICY-ISSUING-OFFICE-SUB-CODE', '03', 1, 'Jingan Sub-branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'REPORTING-ISSUING-OFFICE-CODE', '001', 1, 'Shanghai Branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'REPORTING-ISSUING-OFFICE-CODE', '002', 1, 'Beijing Branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CURRENCY-CODE', 'CNY', 1, 'Chinese Yuan Renminbi');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CURRENCY-CODE', 'USD', 1, 'US Dollar');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CURRENCY-CODE', 'HKD', 1, 'Hong Kong Dollar');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CURRENCY-CODE', 'EUR', 1, 'Euro');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'SERVICE-BUREAU-CODE', '1', 1, 'Cash');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'SERVICE-BUREAU-CODE', '2', 1, 'Cheque');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'SERVICE-BUREAU-CODE', '3', 1, 'Bank Transfer');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'SERVICE-BUREAU-CODE', '4', 1, 'Premium Finance Account');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'NOTICES-TO-CODE', 'P', 1, 'Policyholder');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'NOTICES-TO-CODE', 'B', 1, 'Broker');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'NOTICES-TO-CODE', 'A', 1, 'Agent');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANAGER-CODE', '01', 1, 'Branch Business');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANAGER-CODE', 'A', 1, 'Local Business');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANAGER-CODE', 'B', 1, 'International - Broker Led');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANAGER-CODE', 'C', 1, 'International - Client Led');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANAGER-CODE', 'P', 1, 'International - Partner Network');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEPARTMENT-CODE', '10', 1, 'Property');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEPARTMENT-CODE', '20', 1, 'Casualty');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEPARTMENT-CODE', '30', 1, 'Marine');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEPARTMENT-CODE', '40', 1, 'Engineering');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RENEWAL-CODE', 'R', 1, 'Renewable');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RENEWAL-CODE', 'N', 1, 'Non-renewable');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RENEWAL-CODE', 'M', 1, 'Manual Renewal');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-AUDIT-CODE', '0', 1, 'No Audit');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-AUDIT-CODE', '1', 1, 'Annual');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-AUDIT-CODE', '2', 1, 'Semi-annual');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PREMIUM-AUDIT-CODE', '4', 1, 'Quarterly');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROGRAM-TYPE-CODE', '01', 1, 'Programme Business');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROGRAM-TYPE-CODE', '99', 1, 'Standard Business');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DISTR-CHANNEL-CODE', '01', 1, 'Direct Sales');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DISTR-CHANNEL-CODE', '02', 1, 'Bancassurance');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DISTR-CHANNEL-CODE', '03', 1, 'Internet');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DISTR-CHANNEL-CODE', '04', 1, 'Intermediaries');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-RISK-TYPE-CODE', '01TRAN', 1, 'Transportation');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-RISK-TYPE-CODE', '02MANU', 1, 'Manufacturing');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CL-RISK-TYPE-CODE', '03COMM', 1, 'Commercial Premises');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCTION-SOURCE-CODE', '01', 1, 'Agency Business');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCTION-SOURCE-CODE', '02', 1, 'Broker Business');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCTION-SOURCE-CODE', '04', 1, 'Assumed Reinsurance');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCTION-SOURCE-CODE', '06', 1, 'Coinsurance Assumed');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEC-PAGE-FORMS', 'DEC-PRP', 1, 'Property Schedule');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEC-PAGE-FORMS', 'DEC-LIA', 1, 'Liability Schedule');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'DEC-PAGE-FORMS', 'DEC-GEN', 1, 'General Conditions');
