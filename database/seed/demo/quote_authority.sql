-- The demo user is the office's senior underwriter ("SUW"): a refer or decline of the rating
-- may be overridden at Quote, and cash before cover at a cover note.
UPDATE tuserid SET user_type_cd = 'SUW' WHERE userid_cd = 'DEMO';

-- A cover note of the property product is valid for 14 days unless the underwriter says otherwise.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COVER-VALIDITY-PERIOD', 'PRP01', 1, '14');
