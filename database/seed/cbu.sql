-- The CBU further details' lists: the relationship of a beneficiary with the insured person
-- ("001" the insured, the default of a new person) and the package types of a CBU section.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RELATIONSHIP-INSURED', '001', 1, 'Self');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RELATIONSHIP-INSURED', '002', 1, 'Spouse');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RELATIONSHIP-INSURED', '003', 1, 'Child');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RELATIONSHIP-INSURED', '004', 1, 'Parent');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'RELATIONSHIP-INSURED', '005', 1, 'Employee');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CBU-PACKAGE-TYPE-CODE', 'DLX', 1, 'Deluxe package');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CBU-PACKAGE-TYPE-CODE', 'STD', 1, 'Standard package');
