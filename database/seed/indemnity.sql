-- The indemnity periods the rating screen offers, in months, and the products that carry one.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPERIOD', '03', 1, '3');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPERIOD', '06', 1, '6');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPERIOD', '12', 1, '12');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPERIOD', '18', 1, '18');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPERIOD', '24', 1, '24');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPERIOD', '36', 1, '36');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPRODUCT', '0601', 1, 'Property Comprehensive');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'INDEMNITYPRODUCT', 'ENG01', 1, 'Contractors All Risks');
