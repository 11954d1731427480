-- The rated demo WIP's remarks: a list of two, newest first (sequence 2).
INSERT INTO ttext (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no, user_id, text_dt, text_desc, comment_type_cd)
VALUES ('C', '001', 'CHN001', 71, 1, 'demo', '2026-11-02T00:00:00.000', 'Survey of the Beijing warehouse booked for November.', '02'),
       ('C', '001', 'CHN001', 71, 2, 'demo', '2026-11-20T00:00:00.000', 'Broker asks for the renewal terms by the end of the year.', '03');
UPDATE tpolicyw SET remarks_id = 71 WHERE wip_no = 'W900000017' AND wip_iteration_no = '1';

-- The other demo products' renewal-date rules, beside the property product's.
INSERT INTO tprodrnwrul (ref_group_cd, product_cd, effective_dt, renewed_ct, dec_max_days_left, renewal1_notice,
                         renewal2_notice, renewal3_notice, grace_ct, auto_lapse, final_lapse)
VALUES ('CHN001', 'LIA01', '2020-01-01T00:00:00.000', 71, 40, 50, 35, 20, 31, 61, 91),
       ('CHN001', 'ENG01', '2020-01-01T00:00:00.000', 90, 45, 60, 40, 21, 30, 71, 120),
       ('CHN001', 'CGO01', '2020-01-01T00:00:00.000', 45, 25, 35, 25, 10, 15, 45, 71);
