-- Country names of the client screens (the code follows the 44-character name). Codes are the
-- two-letter ones of the office profile and the geography tables.

INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COUNTRY-CODE', 'CN', 1, 'China');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COUNTRY-CODE', 'HK', 1, 'Hong Kong');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COUNTRY-CODE', 'CL', 1, 'Chile');

-- Titles of contact persons (the code is one character).
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CONTACT-TITLE', 'M', 1, 'Mr');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CONTACT-TITLE', 'S', 1, 'Mrs');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CONTACT-TITLE', 'I', 1, 'Miss');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CONTACT-TITLE', 'D', 1, 'Doctor');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'CONTACT-TITLE', 'G', 1, 'General Manager');
