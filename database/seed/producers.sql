-- Reference lists of the producer screens (reference group CHN001).

INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-STATUS-CODE', 'A', 1, 'Active');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-STATUS-CODE', 'I', 1, 'Inactive');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-STATUS-CODE', 'T', 1, 'Terminated');
-- The policy screens take a producer whose status is blank or 'N' and refuse any other.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-STATUS-CODE', 'N', 1, 'Normal');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-STATUS-CODE', 'S', 1, 'Suspended');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROD-BRANCH', '001', 1, 'Beijing Branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROD-BRANCH', '002', 1, 'Shanghai Branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PROD-BRANCH', '003', 1, 'Guangzhou Branch');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-TYPE-CODE', '01', 1, 'Agent');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-TYPE-CODE', '02', 1, 'Broker');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-TYPE-CODE', '03', 1, 'Direct');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-CATEGORY', 'A', 1, 'Agency');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-CATEGORY', 'B', 1, 'Brokerage');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-CATEGORY', 'S', 1, 'Special (typed code)');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CREDIT-REJECT-REASON', '01', 1, 'Overdue premium');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CREDIT-REJECT-REASON', '02', 1, 'Bond expired');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BOND-TYPE-CODE', '01', 1, 'Bank guarantee');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'BOND-TYPE-CODE', '02', 1, 'Cash deposit');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'ISSUING-COMPANY-CODE', 'KC0001', 1, 'Demo Insurance Company');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-LINK-TYPE-CODE', 'SUB', 1, 'Sub-agent');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'PRODUCER-LINK-TYPE-CODE', 'GRP', 1, 'Group member');

-- Types of a producer's typed addresses; the address screen shows them in title case.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'ADDRESS-TYPE-CODE', 'HO', 1, 'HOME OFFICE');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'ADDRESS-TYPE-CODE', 'BR', 1, 'BRANCH OFFICE');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'ADDRESS-TYPE-CODE', 'RS', 1, 'RESIDENCE');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'ADDRESS-TYPE-CODE', 'PB', 1, 'P.O. BOX');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'ADDRESS-TYPE-CODE', 'BL', 1, 'BILLING');
-- The producer bio data: gender, occupation and qualifications. A qualification code is "0"
-- and the two characters a qualification row keeps.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'SEX-CODE', 'M', 1, 'Male');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'SEX-CODE', 'F', 1, 'Female');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT_OCC', '01', 1, 'Accountant');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT_OCC', '02', 1, 'Engineer');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT_OCC', '03', 1, 'Lawyer');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT_OCC', '04', 1, 'Insurance Agent');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT_OCC', '05', 1, 'Teacher');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CLIENT_OCC', '99', 1, 'Other');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'QUALIFICATION-CODE', '001', 1, 'Agent Licence');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'QUALIFICATION-CODE', '002', 1, 'Broker Licence');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'QUALIFICATION-CODE', '003', 1, 'Loss Adjuster Licence');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'QUALIFICATION-CODE', '004', 1, 'Bachelor Degree');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'QUALIFICATION-CODE', '005', 1, 'Chartered Insurer');
