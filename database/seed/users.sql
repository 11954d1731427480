-- The code lists of the users' profiles (reference group CHN001): user types, the companies a
-- user works for and the manager types.

INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'USER-TYPE-CODE', 'UW', 1, 'Underwriter');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'USER-TYPE-CODE', 'MGR', 1, 'Manager');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'USER-TYPE-CODE', 'CLK', 1, 'Clerk');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'USER-COMPANY-CODE', 'KC001', 1, 'Demo Insurance Company');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANAGER-TYPE-CODE', '1', 1, 'Branch Manager');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'MANAGER-TYPE-CODE', '2', 1, 'Regional Manager');
